/*
 * Keeps a single flag in the preference store under a key of its own, apart from the record's
 * field lists.
 */
#include "save/save_player_temp_data.h"

#include "platform/device.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

// Flags already stored lie under this exact spelling.
constexpr const char* kKey = "pvpSeaonBugResultOneMore";

}  // namespace

void SavePlayerTempData::Save() const {
    platform::CurrentDevice().preferences().Set(kKey, pvpSeaonBugResultOneMore);
}

void SavePlayerTempData::Load() {
    pvpSeaonBugResultOneMore = platform::CurrentDevice().preferences().Get<bool>(kKey);
}

void SavePlayerTempData::SaveAndLoad() {
    Save();
    Load();
}

}  // namespace game
