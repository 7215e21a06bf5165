#pragma once

#include "core/prelude.h"

namespace game {

class LoadingManager;
class Store;

/// Builds the shop with all its views and windows.
Store& AddShopScreen(Object& scene, LoadingManager& loading);

}  // namespace game
