/*
 * Ties the legacy record to the shared field functions, with the constructor's equipment sizes
 * deciding how many elements of each such list a load asks the store for.
 */
#include "save/save_player_data.h"

#include "engine/base/oracle.h"
#include "save/record_store.h"

namespace game {

SavePlayerData::SavePlayerData() {
    itemHelmetNum = 50;
    itemCloakNum = 50;
    itemWeaponNum = 150;
    itemSheildNum = 100;
}

void SavePlayerData::Save() {
    SaveFields(*this);
}

void SavePlayerData::Load() {
    LoadFields(*this);
    if (pvpSeasonMonth == 0) pvpSeasonMonth = engine::Calendar::Now().month;
}

void SavePlayerData::SaveAndLoad() {
    Save();
    Load();
}

void SavePlayerData::DeleteAll() {
    ResetFields(*this);
}

}  // namespace game
