/*
 * Draws one label from a kept layout and kept pointers to atlas glyphs. LayOut redoes the layout
 * only when the text, style or box differs, and drops the pointers with it. Draw then chooses a
 * size to rasterise at, has FindGlyphs renew the pointers if that size or the atlas's edition has
 * changed, and paints outlines before letters. LayOut has to come first, since Draw takes the
 * layout and style from it.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/text/fonts.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int kSmallestStep = 12;

/// The next of a few sizes (12, 16, 24, 32, 48...), from which letters are scaled down.
int StepAbove(float pixelsPerEm) {
    int step = kSmallestStep;
    while (static_cast<float>(step) < pixelsPerEm && step < GlyphAtlas::kMostPixelsPerEm) {
        // The factors 4/3 and 3/2 take turns, and whole numbers stay whole: 12 divides by 3 and
        // gives 16, which does not and gives 24. So 20 pixels are drawn from 24, and the steps end
        // exactly at 192.
        step = step % 3 == 0 ? step / 3 * 4 : step / 2 * 3;
    }
    return step;
}

}  // namespace

const TextLayout& TextBlock::LayOut(const std::string& text, const TextStyle& style, const std::optional<Box>& box) {
    if (text != mText || style != mStyle || box != mBox) {
        mText = text;
        mStyle = style;
        mBox = box;
        mLayout = LayOutText(mFonts, text, style, box);
        mGlyphs.clear();
    }
    return mLayout;
}

void TextBlock::Draw(Painter& painter, Colour colour) {
    const float pixelsPerUnit = painter.PixelsPerUnit();
    // This comes before the early return, so the scale is noted even in frames where the label is
    // out of sight.
    const bool scaling = NoteScale(pixelsPerUnit);
    const float pixelsPerEm = mLayout.size * pixelsPerUnit;
    const Box reach{mLayout.bounds.min - mLayout.size, mLayout.bounds.max + mLayout.size};
    // The negated comparison also turns away a size that is not a number.
    if (mLayout.glyphs.empty() || !(pixelsPerEm >= 1) || !painter.Sees(reach)) return;

    // Letters at rest are rasterised at just the size they are drawn at, and put on whole pixels.
    const bool exact = !scaling && pixelsPerEm <= GlyphAtlas::kMostPixelsPerEm && painter.IsUpright();
    FindGlyphs(exact ? static_cast<int>(std::lround(pixelsPerEm)) : StepAbove(pixelsPerEm));
    // Read after FindGlyphs, which sets mPixelsPerEm. A 24-unit em rasterised at 32 pixels gives
    // 0.75 units per texel.
    const float unitsPerTexel = mLayout.size / static_cast<float>(mPixelsPerEm);

    const auto paint = [&](const GlyphAtlas::Patch& patch, Vec2 origin, Colour tint) {
        if (!patch.texture) return;
        if (exact) return painter.PixelQuad(patch.texture, origin, patch.box, tint, patch.uv);
        const Box box{origin + patch.box.min * unitsPerTexel, origin + patch.box.max * unitsPerTexel};
        painter.Quad(patch.texture, box, tint, patch.uv);
    };

    if (mStyle.outline > 0) {
        // The outline fades faster than the letters, or it would show through them and turn them grey.
        const float alpha = Clamp01(colour.a);
        const Colour outline = mStyle.outlineColour * kWhite.WithAlpha(alpha * alpha * Clamp01(painter.Opacity()));
        // All outlines go down before the first letter, so none covers its neighbour's fill.
        for (std::size_t i = 0; i < mGlyphs.size(); ++i) paint(mGlyphs[i]->outline, mLayout.glyphs[i].origin, outline);
    }
    for (std::size_t i = 0; i < mGlyphs.size(); ++i) {
        const TextLayout::Glyph& glyph = mLayout.glyphs[i];
        const GlyphAtlas::Patch& fill = mGlyphs[i]->fill;
        if (fill.coloured) {
            paint(fill, glyph.origin, kWhite.WithAlpha(colour.a));
        } else {
            // A colour from markup replaces the label's colour but still fades with its opacity.
            paint(fill, glyph.origin, glyph.colour ? *glyph.colour * kWhite.WithAlpha(colour.a) : colour);
        }
    }
}

bool TextBlock::NoteScale(float pixelsPerUnit) {
    const std::uint64_t frame = Time::Frame();
    // Only a change between two successive frames counts. After a gap, or on a second draw in the
    // same frame, the label is taken to be at rest.
    const bool scaling = mDrawnInFrame && *mDrawnInFrame + 1 == frame && pixelsPerUnit != mPixelsPerUnit;
    mDrawnInFrame = frame;
    mPixelsPerUnit = pixelsPerUnit;
    return scaling;
}

void TextBlock::FindGlyphs(int pixelsPerEm) {
    GlyphAtlas& atlas = mFonts.atlas();
    const int edition = atlas.Edition(Time::Frame());
    // A new edition makes the old pointers invalid, so it is asked for before they are used. An
    // empty list means that the layout is new.
    if (!mGlyphs.empty() && edition == mEdition && pixelsPerEm == mPixelsPerEm) return;
    mEdition = edition;
    mPixelsPerEm = pixelsPerEm;
    mGlyphs.clear();
    for (const TextLayout::Glyph& glyph : mLayout.glyphs) {
        mGlyphs.push_back(&atlas.Find(glyph.cluster, pixelsPerEm, mStyle.outline));
    }
}

}  // namespace engine
