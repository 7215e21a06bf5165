/*
 * Builds the pages of a story, each a hidden sheet with picture, caption, page marks and a button,
 * and the button that skips it all. The caller shows the sheets and supplies what the buttons do.
 */
#include "scenes/start/story_page.h"

#include "scenes/kit/kit.h"
#include "texts/start.h"

namespace game {
namespace {

// Shared by the page marks, the turning button and the skip button, to keep them on one line.
constexpr float kFooterY = -305;

void AddPageMarks(Object& sheet, const StoryPage& page) {
    Object& row = AddRow(sheet, Place::Centred({200, 20}, {0, kFooterY}), 12);
    for (int i = 0; i < page.pageCount; ++i) {
        // Page numbers start at 0: for number 1 of 3 pages the widths are 18, 44 and 18.
        const bool lit = i == page.number;
        AddImage(row, Place::Centred({lit ? 44 : 18, 18}), "ui/pill", lit ? kGoldText : kParchment.WithAlpha(0.35f));
    }
}

}  // namespace

Object& AddStoryPage(Object& screen, const StoryPage& page, Press turn) {
    Object& sheet = AddElement(screen, "Page");
    sheet.Hide();
    const std::string picture = fmt::format("story/{}_{}", page.story, page.number);
    AddImage(sheet, Place::Centred({880, 440}, {0, 84}), picture).object().Add<PopIn>(0.95f);
    Object& caption = AddCard(sheet, Place::Centred({880, 108}, {0, -202}));
    AddLabel(caption, Place::Fill({24, 8, 24, 12}), OnParchment(26).Wrapped(), page.textId);
    AddPageMarks(sheet, page);
    AddTextButton(sheet, Place::Centred({220, 68}, {330, kFooterY}), Tone::Green, page.buttonTextId, std::move(turn));
    return sheet;
}

// Set on the screen and not on a sheet, so it does not hide along with a page.
void AddSkipButton(Object& screen, Press skip) {
    AddTextButton(screen, Place::Centred({180, 60}, {-350, kFooterY}), Tone::Wood, TextId::IntroSkip, std::move(skip));
}

}  // namespace game
