#pragma once

namespace game {

class Store;
struct MainStage;

/// Builds the shop with all its views and windows, and the menu that opens it.
Store& AddShopScreen(const MainStage& stage);

}  // namespace game
