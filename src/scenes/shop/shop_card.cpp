/*
 * Lays out a tall card by turning distances from its top, measured on a card of kSize, into shares
 * of its real height. The title and lines move a cursor down from the tile, while the price and
 * the button are placed from the bottom and ignore that cursor. Nothing checks that the two meet,
 * so the caller has to keep the lines short enough.
 */
#include "scenes/shop/shop_card.h"

namespace game {
namespace {

constexpr float kMargin = 11;
constexpr float kTitleHeight = 34;
constexpr float kButtonHeight = 62;
constexpr float kButtonTop = ShopCard::kSize.y - kMargin - kButtonHeight;
constexpr float kPriceHeight = 30;
constexpr float kBounceScale = 0.93f;
constexpr float kBounceSeconds = 0.25f;

/// A strip across a card, which keeps its share of the card's height.
Place Band(float top, float height) {
    // Anchors count from the bottom, hence the subtraction. A title at 195 that is 34 high spans
    // from 169/398 to 203/398 of the height.
    const float from = 1 - top / ShopCard::kSize.y;
    return {{0, from - height / ShopCard::kSize.y}, {1, from}, {kMargin, 0}, {-kMargin, 0}};
}

// The band begins at the card's very edge, and the margin is cut off as a fixed offset, so it
// doesn't stretch on a taller card.
Place TilePlace(float height) {
    Place place = Band(0, kMargin + height);
    place.offsetMax.y = -kMargin;
    return place;
}

}  // namespace

ShopCard::ShopCard(Object& shelf, Colour tileColour, float tileHeight)
    : root(AddCard(shelf, Place::Centred(kSize))),
      tile(AddTile(root, TilePlace(tileHeight), tileColour)),
      picture(AddImage(tile, Place::Fill(Insets::All(6)))),
      mTop(kMargin + tileHeight + 6) {}

Colour ShopCard::TileColour(int index) {
    static constexpr std::array kColours{kSkyTile, kPeachTile, kLilacTile, kMintTile};
    return kColours.at(index % kColours.size());
}

Text& ShopCard::AddTitle() {
    return AddLabel(root, Next(kTitleHeight), OnParchment(22).In(kPlum).ShrinkingTo(0.55f));
}

Text& ShopCard::AddLine(int lines, Colour ink) {
    const Lettering lettering = OnParchment(18).In(ink).ShrinkingTo(0.55f);
    return AddLabel(root, Next(kLineHeight * static_cast<float>(lines)), lines > 1 ? lettering.Wrapped() : lettering);
}

Place ShopCard::Next(float height) {
    // Returns the band at the old cursor and moves the cursor on: after the default tile a title
    // takes 195 to 229, and the next line starts at 229.
    return Band(std::exchange(mTop, mTop + height), height);
}

Text& ShopCard::AddPrice(Colour ink) {
    // Spans 291 to 321. After a title, two lines end at 277, but a third would reach 301 and run
    // into it.
    return AddLabel(root, Band(kButtonTop - kPriceHeight - 4, kPriceHeight), OnParchment(19).In(ink).ShrinkingTo(0.5f));
}

Button& ShopCard::AddAction(Tone tone, Press press, std::string_view icon) {
    Place place = Band(kButtonTop, kSize.y - kButtonTop);
    // The band reaches the card's lower edge, and this keeps a fixed margin below the button.
    place.offsetMin.y = kMargin;
    Button& button = AddButton(root, place, tone, std::move(press));
    AddCaption(button, icon).style.size = 24;
    return button;
}

Action Bounce(Object& card) {
    return [card = Ref(card)] {
        // Set at once, so that each press starts from the same size, even during an earlier
        // bounce.
        card->SetScale(kBounceScale);
        Tween::Scale(*card, 1, kBounceSeconds, Ease::OutBack)->InRealTime();
    };
}

}  // namespace game
