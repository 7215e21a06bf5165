#pragma once

// The record as bytes: its version, the lengths of its lists, its scalars, and then the lists element by element.

#include "save/memory_stream.h"
#include "save/save_player_new_data.h"

namespace game {

void WriteSnapshot(SavePlayerNewData& record, MemoryStream& stream);
/// False if the snapshot is malformed, which leaves the record partly read.
bool ReadSnapshot(MemoryStream& stream, SavePlayerNewData& record);

}  // namespace game
