#pragma once

#include "core/prelude.h"

namespace game {

/// The outline of everything.
inline constexpr Colour kPlum = Colour::Rgb(0x33222e);
/// Writing on parchment: plain, faint, good news and bad news.
inline constexpr Colour kInk = Colour::Rgb(0x5b3a32);
inline constexpr Colour kFaintInk = Colour::Rgb(0x96735f);
inline constexpr Colour kGreenInk = Colour::Rgb(0x3c8a2e);
inline constexpr Colour kRedInk = Colour::Rgb(0xc73e3e);
/// Outlined writing that stands out.
inline constexpr Colour kGoldText = Colour::Rgb(0xffe066);
inline constexpr Colour kOrangeText = Colour::Rgb(0xffb347);
inline constexpr Colour kVioletText = Colour::Rgb(0xe2bcff);
inline constexpr Colour kParchment = Colour::Rgb(0xfff0d6);
/// Behind writing that lies on the field.
inline constexpr Colour kShade = kPlum.WithAlpha(0.72f);
/// Soft grounds for a picture on a card.
inline constexpr Colour kSkyTile = Colour::Rgb(0xcfe8fa);
inline constexpr Colour kPeachTile = Colour::Rgb(0xffdcc2);
inline constexpr Colour kLilacTile = Colour::Rgb(0xdfd3fb);
inline constexpr Colour kMintTile = Colour::Rgb(0xd5f0c8);
inline constexpr Colour kGreyTile = Colour::Rgb(0xdad4d0);

/// What a button's colour promises.
enum class Tone {
    Green,   ///< buys, or goes ahead
    Gold,    ///< selects
    Red,     ///< closes
    Violet,  ///< plays a video
    Grey,    ///< cannot
    Blue,    ///< is in use, or informs
    Wood,    ///< leads somewhere
};

/// The sorting orders of the canvases.
namespace Layer {
inline constexpr int Hud = 0;
inline constexpr int Shop = 10;
inline constexpr int Tutorial = 15;
inline constexpr int Windows = 20;
inline constexpr int Notices = 40;
inline constexpr int Intro = 50;
/// The back key asks about leaving during the intro too.
inline constexpr int Exit = 55;
/// What became of a save, which the exit popup makes as it opens.
inline constexpr int Saving = 57;
inline constexpr int Logo = 60;
inline constexpr int Adverts = 70;
inline constexpr int Console = 80;
}  // namespace Layer

/// The sorting orders of the field. Figures share one, and stand before each other by their z.
namespace Order {
inline constexpr int Backdrop = -100;
inline constexpr int Scenery = -50;
inline constexpr int Figures = 0;
inline constexpr int Bullets = 20;
inline constexpr int Effects = 30;
inline constexpr int Gauges = 40;
inline constexpr int Pickups = 50;
}  // namespace Order

}  // namespace game
