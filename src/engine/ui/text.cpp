/*
 * Passes the current string, style and rectangle to a TextBlock whenever the text is drawn or
 * inspected, so changing them needs no notice. The queries and Draw all go through LayOut, and
 * take its null as nothing to show.
 */
#include "engine/ui/text.h"

#include "engine/text/markup.h"
#include "engine/text/text_block.h"
#include "engine/ui/rect.h"
#include "engine/world.h"

namespace engine {

Text::Text(TextStyle style, std::string text) : style(style), mText(std::move(text)) {}

// Defined here because the unique_ptr needs the complete TextBlock to delete it.
Text::~Text() = default;

std::string Text::Plain() const {
    return style.markup ? ReadMarkup(mText).plain : mText;
}

bool Text::Overflows() {
    const TextLayout* layout = LayOut();
    return layout && layout->overflows;
}

bool Text::LacksGlyph() {
    const TextLayout* layout = LayOut();
    return layout && layout->lacksGlyph;
}

std::optional<Box> Text::LinesBox() {
    const TextLayout* layout = LayOut();
    if (!layout || layout->glyphs.empty()) return std::nullopt;
    return layout->bounds;
}

void Text::Draw(Painter& painter) {
    if (colour.a > 0 && LayOut()) mBlock->Draw(painter, colour);
}

const TextLayout* Text::LayOut() {
    // Without fonts mBlock stays empty, so the next call tries again.
    if (!mBlock) {
        Fonts* fonts = World::Current().fonts();
        if (!fonts) return nullptr;
        mBlock = std::make_unique<TextBlock>(*fonts);
    }
    const Ref<Rect> rect = object().Find<Rect>();
    return &mBlock->LayOut(mText, style, rect ? std::optional(rect->LocalBox()) : std::nullopt);
}

}  // namespace engine
