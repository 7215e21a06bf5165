/*
 * Saves and loads the player's record in three forms: the preference store, the cloud snapshot and
 * the legacy record. Both ways of saving write a settled copy, in which what is owed has been
 * paid, while the live record still owes it. The two imports check their input before the live
 * record changes, and work out the season's year, which their sources lack.
 */
#include "save/save_player_new_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/oracle.h"
#include "platform/device.h"
#include "platform/preferences/preferences.h"
#include "save/record_layout.h"
#include "save/record_store.h"
#include "save/save_player_data.h"
#include "save/snapshot.h"

namespace game {
namespace {

int LatestYearOf(int month) {
    const engine::DateTime today = engine::Calendar::Now();
    // Month 0 means no season yet. Otherwise, in May, month 5 gives this year and month 6 gives
    // last year.
    if (month < 1) return 0;
    return month <= today.month ? today.year : today.year - 1;
}

SavePlayerNewData Settled(SavePlayerNewData record) {
    if (record.owed) record.owed(record);
    return record;
}

}  // namespace

std::error_code SavePlayerNewData::Save() {
    platform::Preferences& store = platform::CurrentDevice().preferences();
    // Both keys are set before SaveFields, whose flush writes them along with the fields.
    store.Set(kVersionKey, thisVersion);
    store.Set(kSeasonYearKey, pvpSeasonYear);
    SavePlayerNewData settled = Settled(*this);
    saveFailure = SaveFields(settled);
    return saveFailure;
}

void SavePlayerNewData::Load() {
    const platform::Preferences& store = platform::CurrentDevice().preferences();
    version = store.Has(kVersionKey) ? store.Get<int>(kVersionKey) : thisVersion;
    LoadFields(*this);
    // This must follow LoadFields, because the fallback works from the month just loaded.
    pvpSeasonYear = store.Has(kSeasonYearKey) ? store.Get<int>(kSeasonYearKey) : LatestYearOf(pvpSeasonMonth);
    // The stored values already include the payment, so keeping the callback would pay it twice.
    owed = nullptr;
}

void SavePlayerNewData::SaveAndLoad() {
    Save();
    Load();
}

void SavePlayerNewData::DeleteAll() {
    ResetFields(*this);
}

void SavePlayerNewData::BinaryDataSave(MemoryStream& mem) {
    SavePlayerNewData settled = Settled(*this);
    WriteSnapshot(settled, mem);
    engine::Log::Info("클라우드 바이너리 스트림 쓰기 완료");
}

bool SavePlayerNewData::BinaryDataLoad(MemoryStream& mem) {
    // Reading can stop halfway, so it fills a copy that replaces the record only on success.
    SavePlayerNewData loaded = *this;
    if (!ReadSnapshot(mem, loaded)) return false;
    loaded.pvpSeasonYear = LatestYearOf(loaded.pvpSeasonMonth);
    *this = std::move(loaded);
    engine::Log::Info("클라우드 바이너리 데이터 로드 완료");
    return true;
}

bool SavePlayerNewData::OldDataLoad(const SavePlayerData* legacy) {
    if (!legacy) return false;
    const auto fits = [&](const ListField& list) {
        const int count = legacy->*list.size;
        return count >= 0 && count <= list.Length(*legacy) && count <= this->*list.size;
    };
    // Every list is checked before the first field is copied, so a refusal leaves nothing half
    // taken over.
    if (!std::all_of(ListFields().begin(), ListFields().end(), fits)) return false;

    version = thisVersion;
    for (const ScalarField& field : ScalarFields()) field.Copy(*legacy, *this);
    for (const ListField& list : ListFields()) {
        const int count = legacy->*list.size;
        for (int i = 0; i < count; ++i) list.Copy(*legacy, *this, i);
        list.DisownEquipmentFrom(*this, count);
    }
    pvpSeasonYear = LatestYearOf(pvpSeasonMonth);
    engine::Log::Info("플레이어 구 데이터 로드 완료");
    return true;
}

}  // namespace game
