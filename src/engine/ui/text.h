#pragma once

#include <string>

#include "engine/draw/graphic.h"
#include "engine/text/text_style.h"

namespace engine {

/// Shows UTF-8 text in its object's rectangle. Nothing is laid out until it is drawn or inspected.
class Text : public Graphic {
public:
    TextStyle style;

    explicit Text(TextStyle style = {}, std::string text = {}) : style(style), mText(std::move(text)) {}

    const std::string& Get() const { return mText; }
    void Set(std::string text) { mText = std::move(text); }

    void Draw(Painter& painter) override;

private:
    std::string mText;
};

}  // namespace engine
