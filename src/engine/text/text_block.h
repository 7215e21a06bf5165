#pragma once

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

class Painter;

/// One label's layout and glyphs, kept from frame to frame for as long as nothing changes.
class TextBlock {
public:
    explicit TextBlock(Fonts& fonts) : mFonts(fonts) {}

    const TextLayout& LayOut(const std::string& text, const TextStyle& style, const std::optional<Box>& box);
    /// Draws what was last laid out.
    void Draw(Painter& painter, Colour colour);

private:
    /// Whether the label's scale differs from that in the frame before.
    bool NoteScale(float pixelsPerUnit);
    void FindGlyphs(int pixelsPerEm);

    Fonts& mFonts;
    std::string mText;
    TextStyle mStyle;
    std::optional<Box> mBox;
    TextLayout mLayout;

    /// One for each glyph of the layout, from this edition of the atlas, at this size.
    std::vector<const GlyphAtlas::Glyph*> mGlyphs;
    int mEdition = 0;
    int mPixelsPerEm = 0;

    std::optional<std::uint64_t> mDrawnInFrame;
    float mPixelsPerUnit = 0;
};

}  // namespace engine
