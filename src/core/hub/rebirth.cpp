/*
 * Changes the record for a rebirth, with the loss of weapons and shields as a separate step. Both
 * steps rebuild the hero last, so that it is made from the changed record.
 */
#include "core/gpgs_ids.h"
#include "core/hub/battle_calls.h"
#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"

namespace game {
namespace {

void TakeBack(std::vector<int>& owned, int& highest, int& worn) {
    // Runs before highest is reset, since that is its bound: a highest of 4 clears rows 0 to 4.
    for (int row = 0; row <= highest; ++row) owned.at(row) = 0;
    highest = 0;
    worn = 0;
}

}  // namespace

void TakeBackWeaponsAndShields(PlayerFields& record) {
    TakeBack(record.itemWeaponList, record.buyHeightWeapon, record.mountWeapon);
    TakeBack(record.itemSheildList, record.buyHeightSheild, record.mountSheild);
}

void DataManager::IsnagMang() {
    savePlayerData.level = 0;
    savePlayerData.exp = 0;
    Increase(savePlayerData.rebirth);
    // Tested for equality after the increase, so the tenth rebirth posts this and the eleventh
    // does not.
    if (savePlayerData.rebirth == 10) ServiceCalls::PostAchievement(GPGSIds::achievement_reincarnation_10_times);
    if (savePlayerData.rebirth == 50) ServiceCalls::PostAchievement(GPGSIds::achievement_reincarnation_50_times);
    AdvanceQuests(Quests::Rebirths);
    BattleCalls::RebuildHero();
}

void DataManager::IsangMangInitWeapon() {
    TakeBackWeaponsAndShields(savePlayerData);
    BattleCalls::RebuildHero();
}

}  // namespace game
