#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/draw/graphic.h"
#include "engine/text/text_style.h"

namespace engine {

class TextBlock;
struct TextLayout;

/// Shows UTF-8 text in its object's rectangle, or about its origin if it has none.
/// Nothing is laid out until it is drawn or inspected.
class Text : public Graphic {
public:
    TextStyle style;

    explicit Text(TextStyle style = {}, std::string text = {});
    ~Text() override;

    const std::string& Get() const { return mText; }
    void Set(std::string text) { mText = std::move(text); }
    /// As it reads, without markup.
    std::string Plain() const;

    /// It does not fit its rectangle even at its smallest.
    bool Overflows();
    bool LacksGlyph();
    /// Around all its lines, in its object's units; empty while there is nothing to lay out.
    std::optional<Box> LinesBox();

    void Draw(Painter& painter) override;

private:
    /// Null in a world without fonts.
    const TextLayout* LayOut();

    std::string mText;
    std::unique_ptr<TextBlock> mBlock;
};

}  // namespace engine
