#pragma once

#include "shops/rows/store_button.h"
#include "shops/rows/tab_container.h"

namespace game {

/// Pays Derad each time a quest's counter has reached its target. What was counted beyond that is kept.
class QuestStoreBtn : public StoreButton {
public:
    int mIdx = 0;
    int maxCount = 1;
    /// Fills as the counter nears the target.
    Ref<Image> gauge;

    /// In Derad.
    static int RewardOf(int quest);

    void Load() override { ApplyUI(); }
    void ApplyUI() override;
    bool CheckBuyAvailableItem() const override { return Counter() >= maxCount; }
    void Buy();

private:
    int& Counter() const;
};

class QuestShopContentSpawn : public TabContainer {};

}  // namespace game
