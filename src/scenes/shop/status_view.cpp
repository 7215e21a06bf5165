/*
 * Builds the status view as an even grid of three rows, in which nine upgrade cards fill three
 * columns without scrolling. One number per card chooses the upgrade, its picture and its colour,
 * so the values of StatusUpgrade, the picture names and the order of the cards have to stay in
 * step.
 */
#include "scenes/shop/status_view.h"

#include "scenes/shop/offer_looks.h"
#include "scenes/shop/shelves.h"
#include "shops/status/status_upgrade_btn.h"
#include "texts/heroes.h"

namespace game {
namespace {

/// A column each for the hero's own skills, the potions and the drop chances.
constexpr int kSide = 3;

void AddUpgradeCard(Object& grid, int stat) {
    Object& card = AddCard(grid, Place::Centred({273, 150}));
    auto& row = card.Add<StatusUpgradeBtn>();
    // The cast isn't checked, so the nine numbers used here must be valid upgrades.
    row.dataIdx = static_cast<StatusUpgrade>(stat);
    GiveLooks(row, PayMent::Derad);

    // The card is split at 39% of its width, so both halves grow with the cell that the grid gives
    // it.
    Object& left = AddElement(card, "Left", {{0, 0}, {0.39f, 1}, {10, 10}, {0, -10}});
    // Three upgrades in a row share a colour: numbers 3 to 5 all give 1, the second one.
    Object& tile = AddTile(left, Place::Fill({.bottom = 28}), ShopCard::TileColour(stat / kSide));
    AddImage(tile, Place::Fill({8, 4, 8, 26}), fmt::format("upgrades/{}", stat));
    Object& plate = AddImage(tile, Place::BottomStrip(0, 26), "ui/pill", kShade).object();
    row.lvText = AddLabel(plate, Place::Fill(), OnColour(19).In(kGoldText));
    row.buyText = AddLabel(left, Place::BottomStrip(0, 24), OnParchment(18).In(kDeradInk));

    Object& right = AddElement(card, "Right", {{0.39f, 0}, {1, 1}, {10, 10}, {-10, -8}});
    row.titleText = AddLabel(right, Place::TopStrip(0, 30), OnParchment(21).In(kPlum));
    row.explanText = AddLabel(right, Place::Fill({.top = 30, .bottom = 54}), OnParchment(16).Wrapped());
    row.buyButton = AddTextButton(right, Place::BottomStrip(0, 52), Tone::Green, TextId::HeroLevelUp,
                                  Calls(row, "Upgrade", &StatusUpgradeBtn::Upgrade));
}

}  // namespace

void AddStatusView(const ShopFrame& frame) {
    Object& view = AddView(frame, StoreTypeSv::Status);
    view.Add<StatusUpgradeContentSpawn>();
    Object& grid = AddEvenGrid(view, Place::Fill(), kSide);
    // The grid works out its columns from the number of cards: nine in three rows make three.
    for (int stat = 0; stat < kSide * kSide; ++stat) AddUpgradeCard(grid, stat);
}

}  // namespace game
