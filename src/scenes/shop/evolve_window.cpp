/*
 * Builds the window in which dragons are picked and evolved. Two tabs choose the tier, the left
 * side has a card with minus and plus buttons for each kind, and the right side shows the chosen
 * dragons above the button that starts it all. The component is added first, because the helpers
 * both fill its fields and bind their buttons to it. The dragon pictures and tiles come from the
 * pet shop's component.
 */
#include "scenes/shop/dragon_windows.h"
#include "scenes/shop/shelves.h"
#include "scenes/shop/shop_card.h"
#include "shops/dragons/dragon_egg_evolve_window.h"
#include "shops/dragons/dragons.h"
#include "shops/dragons/pet_store_btn.h"
#include "texts/dragons.h"

namespace game {
namespace {

using Evolve = DragonEggEvolveWindow;

// The tabs are 62 high, so a gap of 10 is left between them and the two sides.
constexpr float kTabsHeight = 72;
constexpr float kSourcesWidth = 470;
constexpr float kHeadingHeight = 42;
constexpr Vec2 kStepButton{58, 58};

// The tier is the argument of the press and also picks the pictures: the tab for tier 1 shows
// "pet_tiers/001" on the left and "pet_tiers/002", the outcome, on the right.
Button& AddTab(Object& tabs, Evolve& evolve, int tier, int textId) {
    Button& tab = AddButton(tabs, Place::Centred({400, 62}), Tone::Wood,
                            Calls(evolve, "SelectTopType", &Evolve::SelectTopType, tier));
    AddImage(tab.object(), Place::At(Anchor::Left, {22, 3}, {76, 32}), fmt::format("pet_tiers/{:03}", tier));
    AddLabel(tab.object(), Place::Fill({104, 3, 104, 9}), OnColour(26), textId);
    AddImage(tab.object(), Place::At(Anchor::Right, {-22, 3}, {76, 32}), fmt::format("pet_tiers/{:03}", tier + 1));
    return tab;
}

void AddTabs(Object& body, Evolve& evolve) {
    evolve.selectedTabLook = LookOf(Tone::Gold);
    evolve.unselectedTabLook = LookOf(Tone::Wood);
    Object& tabs = AddEvenGrid(body, Place::TopStrip(0, 62));
    evolve.EvolutionaryDragonBtn = AddTab(tabs, evolve, 0, TextId::EvolveToDrake);
    evolve.LegendaryDragonBtn = AddTab(tabs, evolve, 1, TextId::EvolveToElder);
}

Object& AddSide(Object& body, const Place& place, int headingId) {
    Object& side = AddInset(body, place);
    AddLabel(side, Place::TopStrip(6, 32, 16), OnParchment(23), headingId);
    return side;
}

// The slot number picks the tile's colour and is what both buttons pass on. The buttons reach from
// 10 to 68 above the card's foot, so the tile stops at 74, and the number between them has 218 - 2
// * 72 = 74 to itself.
LeftDragonInfo AddSource(Object& grid, Evolve& evolve, int slot) {
    Object& card = AddCard(grid, Place::Centred({218, 200}));
    LeftDragonInfo source;
    Object& tile = AddTile(card, Place::Fill({10, 10, 10, 74}), ShopCard::TileColour(slot));
    source.tile = tile.Find<Image>();
    source.iamgae = AddImage(tile, Place::Fill());
    AddIconButton(card, Place::At(Anchor::BottomLeft, {10, 10}, kStepButton), Tone::Red, "icons/minus",
                  Calls(evolve, "MinusDragon", &Evolve::MinusDragon, slot));
    source.text = AddLabel(card, Place::BottomStrip(14, 54, 72), OnParchment(30).In(kPlum));
    AddIconButton(card, Place::At(Anchor::BottomRight, {-10, 10}, kStepButton), Tone::Green, "icons/plus",
                  Calls(evolve, "PlusDragon", &Evolve::PlusDragon, slot));
    return source;
}

void AddSources(Object& body, Evolve& evolve) {
    // A left strip takes the full height, so its top is lowered by hand to clear the tabs.
    Place place = Place::LeftStrip(0, kSourcesWidth);
    place.offsetMax.y = -kTabsHeight;
    Object& grid = AddEvenGrid(AddSide(body, place, TextId::EvolveOwned), Place::Fill({12, kHeadingHeight, 12, 12}), 2);
    // Filled in rising order, so a card's place in the list equals the slot that its buttons pass.
    // Keep the two in step. Each row of the grid holds two cards, 436 of the 446 available.
    for (int slot = 0; slot < kDragonKinds; ++slot) evolve.leftDragonInfoList.push_back(AddSource(grid, evolve, slot));
}

void AddChosen(Object& body, Evolve& evolve) {
    Object& side = AddSide(body, Place::Fill({.left = kSourcesWidth + 10, .top = kTabsHeight}), TextId::EvolveChosen);
    // The strip's height fits two rows exactly: 2 * 120 + 8 = 248.
    auto& grid = AddElement(side, "Slots", Place::TopStrip(kHeadingHeight, 248)).Add<GridLayout>();
    grid.axis = Axis::Vertical;
    grid.lines = RightDragonListInfo::kSize / 2;
    grid.cellSize = {104, 120};
    grid.spacing = {6, 8};
    // By reference, so that the picture lands in the component's own slot and not in a copy that
    // is dropped.
    for (RightDragonInfo& slot : evolve.rightDragonListInfo.rightDragonInfoList) {
        slot.iamgae = AddImage(AddCard(grid.object(), Place::Centred(grid.cellSize)), Place::Fill(Insets::All(4)));
    }

    AddLabel(side, Place::BottomStrip(88, 76, 24), OnParchment(21).Wrapped(), TextId::EvolveExplanation);
    AddTextButton(side, Place::At(Anchor::Bottom, {0, 14}, {280, 68}), Tone::Green, TextId::EvolveButton,
                  Calls(evolve, "ButtonDown", &Evolve::ButtonDown), "icons/star");
}

}  // namespace

DragonEggEvolveWindow& AddEvolveWindow(const ShopFrame& frame, const PetShopContentSpawn& pets) {
    const Window window = AddShopPage(frame, "Evolve", TextId::EvolveTitle);
    // The store gets the root, the same object that carries the component.
    frame.store.dragonEggEvolveWindow = window.root;

    auto& evolve = window.root.Add<Evolve>();
    evolve.nonSpriteLeft = LoadSprite("nests/empty");
    evolve.nonSpriteRight = LoadSprite("nests/vacancy");
    evolve.dragonBagicImgList = pets.dragonSprite;
    evolve.dragonTileList = pets.dragonTile;
    evolve.nonTileLeft = kGreyTile;
    AddTabs(window.body, evolve);
    AddSources(window.body, evolve);
    AddChosen(window.body, evolve);
    evolve.cautionLackDragon = AddShopNotice(frame, TextId::EvolveTooFew, "pet_portraits/000");
    return evolve;
}

}  // namespace game
