/*
 * Builds a window that offers the kinds of a mode as a row of cards. AddKindChooser makes the
 * window and an empty row, and the caller then adds a card for each kind with its own press.
 */
#include "scenes/modes/kind_chooser.h"

#include "texts/mode_windows.h"

namespace game {
namespace {

constexpr Vec2 kCardSize{280, 430};
constexpr float kCardGap = 16;

void AddIllustration(Object& card, const KindLook& look) {
    Object& ground = AddTile(card, Place::TopStrip(12, 200, 12), look.ground);
    AddImage(ground, Place::Centred({200, 200}), "ui/glow");
    AddImage(ground, Place::Fill({24, 10, 24, 10}), look.picture);
    // Each icon takes 44 plus a gap of 2, so three make 138. Four need 184 of the tile's 200; a
    // fifth wouldn't fit. With no prizes the column has no height.
    const float height = 46 * static_cast<float>(look.prizes.size());
    Object& prizes = AddRow(ground, Place::At(Anchor::TopRight, {-4, -4}, {44, height}), 2, Axis::Vertical);
    for (const std::string_view icon : look.prizes) AddImage(prizes, Place::Centred({44, 44}), icon);
}

}  // namespace

KindChooser AddKindChooser(Object& parent, std::string name, int titleId, int kindCount) {
    // Two kinds give (280 + 16) * 2 + 60 = 652 by 430 + 92 = 522. The count isn't checked against
    // the cards that follow.
    const Vec2 size{(kCardSize.x + kCardGap) * static_cast<float>(kindCount) + 60, kCardSize.y + 92};
    const Window window = AddWindow(parent, std::move(name), size, titleId);
    AddCloseButton(window);
    return {window.root, AddRow(window.body, Place::Fill(), kCardGap)};
}

Button& AddKindCard(const KindChooser& chooser, const KindLook& look, Press press) {
    Object& card = AddCard(chooser.cards, Place::Centred(kCardSize));
    AddIllustration(card, look);
    AddLabel(card, Place::TopStrip(216, 42, 14), OnColour(30).In(kGoldText), look.nameId);
    AddLabel(card, Place::Fill({16, 260, 16, 84}), OnParchment(20).Wrapped(), look.descriptionId);
    // The plate is only a picture of a button, as the press belongs to the card around it. It
    // starts at 430 - 16 - 62 = 352, just below the description, which ends at 430 - 84 = 346.
    Object& plate = AddImage(card, Place::BottomStrip(16, 62, 24), "ui/button_green").object();
    AddLabel(plate, Place::Fill({10, 3, 10, 9}), OnColour(26), TextId::ModeStart);
    return MakeButton(card, std::move(press));
}

}  // namespace game
