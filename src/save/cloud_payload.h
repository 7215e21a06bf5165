#pragma once

#include <string>

#include "save/save_player_new_data.h"

namespace game {

/// The bytes of a saved game: the record's snapshot.
std::string WriteCloudPayload(SavePlayerNewData& record);
/// Reads a snapshot or, by its length alone, a legacy payload. False, with the record unchanged, if it is malformed.
bool ReadCloudPayload(std::string payload, SavePlayerNewData& record);

}  // namespace game
