/*
 * Builds the help window that explains a mode: three illustrated steps in a row, a tick box and a
 * start button. The page comes first and the buttons second, because the tick box calls a popup
 * component that can be added only once the window exists.
 */
#include "scenes/modes/help_window.h"

#include "texts/mode_windows.h"

namespace game {
namespace {

// Paired with the steps by index, so it needs at least as many colours as a HelpPage has steps.
constexpr std::array kGrounds{kSkyTile, kPeachTile, kLilacTile};

void AddStep(Object& row, const HelpPage::Step& step, Colour ground) {
    Object& card = AddCard(row, Place::Centred({280, 340}));
    Object& tile = AddTile(card, Place::TopStrip(12, 186, 12), ground);
    AddImage(tile, Place::Centred({186, 186}), "ui/glow");
    AddImage(tile, Place::Fill(Insets::All(14)), step.picture);
    // The tile ends at 12 + 186 = 198, so the text starts 6 below it and has 340 - 204 - 16 = 120
    // units of height to wrap in.
    AddLabel(card, Place::Fill({16, 204, 16, 16}), OnParchment(21).Wrapped(), step.textId);
}

}  // namespace

Window AddHelpPage(Object& parent, const HelpPage& page) {
    const Window window = AddWindow(parent, "Help", {950, 516}, page.titleId);
    Object& row = AddRow(window.body, Place::TopStrip(6, 340), 16);
    for (std::size_t i = 0; i < page.steps.size(); ++i) AddStep(row, page.steps[i], kGrounds[i]);
    return window;
}

void AddHelpButtons(const Window& window, HelpPopup& popup, Press toggle) {
    Object& tickBox = AddElement(window.body, "Toggle", Place::At(Anchor::BottomLeft, {8, 4}, {400, 64}));
    // The whole 400 by 64 element takes the press, so tapping the sentence works as well as
    // tapping the box.
    MakeButton(tickBox, std::move(toggle));
    popup.selectSprite = LoadSprite("ui/check_off");
    popup.unSelectSprite = LoadSprite("ui/check_on");
    // Starts with the same sprite that selectSprite holds.
    popup.selectButtonImg = AddImage(tickBox, Place::At(Anchor::Left, {}, {52, 52}), "ui/check_off");
    AddLabel(tickBox, Place::Fill({.left = 62}), OnParchment(24).Left(), TextId::HelpDismiss);

    // Only hides the window; it loads no scene, since the help lies over a mode that is already
    // loaded.
    AddTextButton(window.body, Place::At(Anchor::BottomRight, {-5, 2}, {280, 70}), Tone::Green, TextId::ModeStart,
                  Hides(window.root), "icons/attack");
}

}  // namespace game
