#pragma once

#include "scenes/kit/kit.h"

namespace game {

/// Builds one of the shop's tall cards from the top down: a picture on a tile, a title, lines of text, and at the
/// bottom a price and a button. Heights are those of a card of kSize, and spread out on a taller one.
///
///     ShopCard card(shelf, ShopCard::TileColour(i));
///     auto& row = card.root.Add<PartyStoreBtn>();
///     row.titleText = card.AddTitle();
///     row.lvText = card.AddLine();
///     row.buyButton = card.AddAction(Tone::Green, Calls(row, "Buy", &PartyStoreBtn::Buy));
class ShopCard {
public:
    static constexpr Vec2 kSize{190, 398};
    /// Leaves room for a title, two lines and a price. Take kLineHeight off it for each further line.
    static constexpr float kTileHeight = 178;
    static constexpr float kLineHeight = 24;

    Object& root;
    /// For what lies on the picture's corners.
    Object& tile;
    /// Empty until it is given a sprite.
    Image& picture;

    ShopCard(Object& shelf, Colour tileColour, float tileHeight = kTileHeight);

    /// Neighbouring cards take different colours.
    static Colour TileColour(int index);

    Text& AddTitle();
    /// One of several lines wraps.
    Text& AddLine(int lines = 1, Colour ink = kInk);
    /// The next place down, for anything else.
    Place Next(float height);

    /// The line above the button.
    Text& AddPrice(Colour ink = kInk);
    /// With an empty caption, which a row finds by itself.
    Button& AddAction(Tone tone, Press press, std::string_view icon = {});

private:
    float mTop;
};

/// Makes a card of any shape give a little and spring back.
Action Bounce(Object& card);

/// The inks of the two currencies.
inline constexpr Colour kGoldInk = Colour::Rgb(0xa8620a);
inline constexpr Colour kDeradInk = Colour::Rgb(0x7a3fc4);

}  // namespace game
