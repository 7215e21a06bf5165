#pragma once

/// The activation orders of the shop. Every view is shown as the main stage starts: its rows are created at the usual
/// order, the containers collect them, the screen then hides it all, and only then do the badges ask.
namespace game::ShopOrder {

inline constexpr int Containers = 1;
inline constexpr int Screen = 2;
inline constexpr int Badges = 3;

}  // namespace game::ShopOrder
