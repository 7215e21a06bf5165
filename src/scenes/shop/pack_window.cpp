/*
 * Builds the window in which ten pack cards are laid out and turned over. The pack component
 * receives the sprites and animation frames once, and each card keeps a link back to it, so the
 * cards need no pictures of their own. The table is filled first, lights before cards, and the
 * footer follows.
 */
#include "core/sound/sound_play.h"
#include "scenes/shop/dragon_windows.h"
#include "scenes/shop/fanfare.h"
#include "shops/dragons/dragon_pack.h"
#include "shops/dragons/pet_store_btn.h"
#include "texts/dragons.h"

namespace game {
namespace {

constexpr int kCardCount = 10;
constexpr int kColumns = 5;
constexpr Vec2 kCardSize{140, 196};
constexpr Vec2 kCardPitch{186, 232};
constexpr float kFanfareSize = 400;
/// Greys the face of a card that gives back its share of the price.
constexpr Colour kFullCardTint = Colour::Rgb(0xa89ea4);

/// From the middle of the table. The name below a card lifts it a little.
Vec2 CentreOfCard(int index) {
    // Columns run from -2 to 2, which centres the grid as long as kColumns is odd. Only two rows
    // are told apart: index 7 gives column 0 in the lower row, so (0, -116), lifted to (0, -106).
    const int column = index % kColumns - kColumns / 2;
    const Vec2 cell(column, index < kColumns ? 0.5f : -0.5f);
    return cell * kCardPitch + Vec2(0, 10);
}

/// The lights of all cards lie behind all of them.
DragonCardPackContent& AddPackCard(Object& table, Object& lights, Vec2 centre) {
    Object& element = AddElement(table, "Card", Place::Centred(kCardSize, centre));
    auto& card = element.Add<DragonCardPackContent>();
    MakeButton(element, Calls(card, "ButtonDown", &DragonCardPackContent::ButtonDown));
    card.soundPlay = element.Add<SoundPlay>("ui/card_flip");
    card.cardImg = AddImage(element, Place::Fill());
    card.nameText = AddLabel(element, Place::At(Anchor::Bottom, {0, -28}, {176, 28}), OnColour(19));
    card.effectImg = AddImage(element, Place::Centred({280, 280}));
    // The lights hang under a shared parent and not under the card, so they need the card's centre
    // to line up with it.
    card.fanfares = AddFanfares(lights, centre, kFanfareSize, card.cardImg->object());
    return card;
}

// The hint and the button take the same 68 units at the foot of the window. Both are handed to the
// pack, so that it can switch between them.
void AddFooter(const Window& window, DragonPackPopupWindow& pack) {
    pack.hint = AddElement(window.body, "Hint", Place::BottomStrip(0, 68));
    AddLabel(*pack.hint, Place::TopStrip(0, 38), OnParchment(28).In(kPlum), TextId::PackHint);
    AddLabel(*pack.hint, Place::BottomStrip(0, 28), OnParchment(19).In(kFaintInk), TextId::PackOdds);
    pack.exitButton = AddTextButton(window.body, Place::At(Anchor::Bottom, {}, {360, 68}), Tone::Green,
                                    TextId::PackCollect, Hides(window.root), "icons/check")
                          .object();
}

}  // namespace

DragonPackPopupWindow& AddPackWindow(const ShopFrame& frame, PetShopContentSpawn& pets, std::int64_t price) {
    const Window window = AddShopWindow(frame, "Pack", {1060, 650}, TextId::PackTitle);
    auto& pack = window.root.Add<DragonPackPopupWindow>();
    pack.price = price;
    pack.petShopContentSpawn = pets;
    pack.cardBagicSprite = LoadSprite("pet_card_back");
    pack.cardRotateAniList = LoadFrames("pet_card_turn");
    pack.cardEffectList = LoadFrames("pet_card_flash");
    pack.cardDragonList = LoadSprites("pet_cards");
    pack.kindFullTint = kFullCardTint;

    // Leaves out the footer's 68 units and a gap of 10.
    Object& table = AddNightStage(window.body, Place::Fill({.bottom = 78}));
    // Has to be created before the cards, since later children are drawn over earlier ones.
    Object& lights = AddElement(table, "Lights");
    for (int index = 0; index < kCardCount; ++index) {
        pack.cards.emplace_back(AddPackCard(table, lights, CentreOfCard(index)))->dragonPackPopupWindow = pack;
    }
    AddFooter(window, pack);
    return pack;
}

}  // namespace game
