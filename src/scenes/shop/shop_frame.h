#pragma once

#include "scenes/kit/kit.h"
#include "shops/screen/store.h"

namespace game {

class LoadingManager;

/// The shop's window with its title, tabs and counters, for the views to be built into.
struct ShopFrame {
    Store& store;
    /// Covers the screen, and is hidden with the shop: the parent of its sub-windows and notices.
    Object& root;
    /// The well at the left of every view, for the hero's preview: 272 wide, and 470 or more high.
    Object& preview;
    /// To the right of that: 840 by 470 or more, of which the tabs take the top 72.
    Object& page;
    /// For the windows that the back key closes.
    LoadingManager& loading;
};

ShopFrame AddShopFrame(Object& scene, LoadingManager& loading);

/// The empty object of a view, which its container goes on. Leave it switched on: the screen hides it.
Object& AddView(const ShopFrame& frame, StoreTypeSv view);

/// A window or a notice over the shop, which the back key closes. It lies over those that were added before it.
Window AddShopWindow(const ShopFrame& frame, std::string name, Vec2 size, int titleId);
/// A window in the very place of the shop's, with its title and close button over the shop's: only one of each shows.
Window AddShopPage(const ShopFrame& frame, std::string name, int titleId);
Object& AddShopNotice(const ShopFrame& frame, int textId, std::string_view icon);

}  // namespace game
