/*
 * Shows one quest's progress and pays its reward when the counter in the player record has reached
 * the target.
 */
#include "shops/quests/quest_store_btn.h"

#include "core/hub/data_manager.h"
#include "texts/quests.h"

namespace game {

int QuestStoreBtn::RewardOf(int quest) {
    static constexpr std::array kRewards{1, 3, 5, 3, 5, 7, 1, 3, 5, 10, 25, 25, 25, 50, 5, 25, 50, 50, 500, 5000};
    // Indexed by quest, 0 to 19; any other index throws.
    return kRewards.at(quest);
}

void QuestStoreBtn::ApplyUI() {
    lvText->Set(Word(TextId::QuestFirst + mIdx));
    explanText->Set(fmt::format("{} / {}", Counter(), maxCount));
    gauge->SetFill(static_cast<float>(Counter()) / static_cast<float>(maxCount));

    // Set before the label is built, which names the reward only when it can be claimed.
    buyButton->interactable = CheckBuyAvailableItem();
    const std::string reward =
        Word(TextId::QuestRewardBefore) + std::to_string(RewardOf(mIdx)) + Word(TextId::QuestRewardAfter) + "\r\n";
    mBtnText->Set((buyButton->interactable ? reward : "") + Word(TextId::QuestClaim));
}

void QuestStoreBtn::Buy() {
    if (CheckBuyAvailableItem()) {
        // Subtracting keeps the surplus: a counter of 25 with a target of 10 falls to 15, and the
        // reward can be claimed again.
        Counter() -= maxCount;
        PlaySound(SoundName::btnClick);
        Hub().AddGoldAndDerad(ItemKind::Derad, RewardOf(mIdx));
    }
    LoadCounters();
    ReloadTab();
}

int& QuestStoreBtn::Counter() const {
    return Record().questList.at(mIdx)->num;
}

}  // namespace game
