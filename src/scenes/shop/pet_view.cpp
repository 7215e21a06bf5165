/*
 * Builds the pet view: a nursery at the left with the egg counter and the ways to a new dragon,
 * and beside it a scrolling shelf with one card per dragon. The view's PetShopContentSpawn is
 * created first, because the windows and the counter are tied to it. The windows themselves belong
 * to the shop's frame and not to the view, so they can cover the whole shop.
 */
#include "scenes/shop/pet_view.h"

#include "core/registries/registries.h"
#include "scenes/shop/derad_offers.h"
#include "scenes/shop/dragon_windows.h"
#include "scenes/shop/shelves.h"
#include "shops/dragons/dragon_egg_evolve_window.h"
#include "shops/dragons/dragon_pack.h"
#include "shops/dragons/dragons.h"
#include "shops/dragons/pet_store_btn.h"
#include "texts/dragons.h"

namespace game {
namespace {

// Goes to both the pack window and the offer that opens it, so that the two can't disagree.
constexpr std::int64_t kPackPrice = 6'000;
constexpr float kNurseryWidth = 202;

// The place only picks the tile's colour here. The row's texts and picture stay empty, ready for
// PetStoreBtn to fill.
void AddPetCard(Object& shelf, int place) {
    ShopCard card(shelf, ShopCard::TileColour(place));
    auto& row = card.root.Add<PetStoreBtn>();
    row.MainSprite = card.picture;
    row.tile = card.tile.Find<Image>();
    row.BagicSprite = LoadSprite("nests/empty");
    // Remembers the tile's first colour, so it has to be read before anything repaints the tile.
    row.BagicTile = row.tile->colour;
    row.RankIcon = AddImage(card.tile, Place::At(Anchor::TopLeft, {4, -4}, {76, 32}));
    row.HaveNumBackGround =
        AddImage(card.tile, Place::At(Anchor::BottomRight, {-5, 5}, {56, 28}), "ui/pill", kShade).object();
    row.HaveNumText = AddLabel(*row.HaveNumBackGround, Place::Fill({6, 0, 6, 0}), OnColour(19));
    row.titleText = card.AddTitle();
    // Covers the lowest 42% of the card, where the lines and the button also lie.
    row.emptyHint = AddElement(card.root, "Hint", {{0, 0}, {1, 0.42f}, {14, 12}, {-14, 0}});
    AddImage(*row.emptyHint, {{0, 0.45f}, {1, 1}}, "nests/vacancy");
    AddLabel(*row.emptyHint, {{0, 0}, {1, 0.45f}}, OnParchment(17).In(kFaintInk).Wrapped(), TextId::PetEmptyHint);
    // The two blocks of two lines use up the card: they start at 229, below the title, and take 48
    // each, which ends at 325, exactly where the button begins. A price or a further line would
    // overlap them.
    row.explanText = card.AddLine(2, kGreenInk);
    row.lvText = card.AddLine(2);
    row.lvText->style.size = 16;
    row.buyButton = card.AddAction(Tone::Gold, Calls(row, "ButtonDown", &PetStoreBtn::ButtonDown));
}

/// The eggs, and the three ways to a new dragon.
void AddNursery(const ShopFrame& frame, PetShopContentSpawn& pets, BillBoardManager& billBoards) {
    // The hatch window opens over the evolve window, so it is built after it.
    DragonEggEvolveWindow& evolve = AddEvolveWindow(frame, pets);
    // Must be set before the hatch button below is made, which dereferences it.
    evolve.dragonEggHatchWindow = AddHatchWindow(frame, pets);
    Object& pack = AddPackWindow(frame, pets, kPackPrice).object();
    billBoards.DragonPackPopupWindow = pack;

    // The nursery is stacked from the bottom up: the offer's tile covers 8 to 114, the evolve
    // button 120 to 178, the hatch button 184 to 242 and the counter 252 to 284. The picture keeps
    // 286 free for them, so a change to one height moves everything above it.
    Object& well = AddInset(pets.object(), Place::LeftStrip(0, kNurseryWidth));
    AddImage(well, Place::Fill({16, 8, 16, 286}), "nests/full");
    pets.dragonEggNumtext = AddCounter(well, Place::BottomStrip(252, 32, 34), "icons/egg");
    AddTextButton(well, Place::BottomStrip(184, 58, 11), Tone::Gold, TextId::HatchButton,
                  Clicking(Shows(*evolve.dragonEggHatchWindow)), "icons/egg");
    AddTextButton(well, Place::BottomStrip(120, 58, 11), Tone::Gold, TextId::EvolveButton, Shows(evolve), "icons/star");

    Object& tile = AddTile(well, Place::BottomStrip(8, 106, 8), kWhite.WithAlpha(0.6f));
    AddImage(tile, Place::At(Anchor::TopLeft, {8, -3}, {42, 42}), "icons/pack");
    AddLabel(tile, Place::Fill({54, 6, 6, 64}), OnParchment(20).In(kPlum), TextId::PackTitle);
    // The lambda keeps its own Ref, since it runs long after this function's local names are gone.
    AddDeradOffer(tile, Place::BottomStrip(3, 56, 3), kPackPrice).grant = [pack = Ref(pack)] { pack->Show(); };
}

/// The colour behind each dragon, by PetId: that of its element (ember, golden, herb, crystal), as on its card.
std::vector<Colour> DragonTiles() {
    static constexpr std::array kElements{kPeachTile, kSkyTile, kMintTile, kLilacTile};
    std::vector<Colour> tiles;
    // The colours repeat after every kDragonKinds dragons. With more kinds than there are colours
    // in kElements, at() would throw.
    for (int dragon = 0; dragon < kDragonCount; ++dragon) tiles.push_back(kElements.at(dragon % kDragonKinds));
    return tiles;
}

}  // namespace

void AddPetView(const ShopFrame& frame, BillBoardManager& billBoards) {
    Object& view = AddView(frame, StoreTypeSv::Pet);
    auto& pets = view.Add<PetShopContentSpawn>();
    pets.rankSprite = LoadSprites("pet_tiers");
    pets.dragonSprite = LoadSprites("pet_portraits");
    pets.dragonTile = DragonTiles();
    pets.defaultLook = LookOf(Tone::Gold);
    pets.changeLook = LookOf(Tone::Blue);
    AddNursery(frame, pets, billBoards);

    // Starts 10 units to the right of the nursery.
    Object& shelf = AddShelf(view, Place::Fill({.left = kNurseryWidth + 10})).content->object();
    for (int place = 0; place < kDragonCount; ++place) AddPetCard(shelf, place);
}

}  // namespace game
