#pragma once

#include "shops/rows/store_button.h"
#include "shops/rows/tab_container.h"

namespace game {

/// Shows one relic, or that it is still to be found.
class RelicSttoreBtn : public StoreButton {
public:
    /// A RelicId.
    int mIdx = 0;
    /// Gets `itemSprite` once the relic is found.
    Ref<Image> mainImg;
    Sprite itemSprite;

    void Load() override;
};

class RelicShopContentSpawn : public TabContainer {};

}  // namespace game
