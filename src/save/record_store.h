#pragma once

// Keeps a record's fields in the device's preference store.

#include "save/record_layout.h"

namespace game {

/// Writes every entry, and flushes the store.
void SaveFields(PlayerFields& record);
void LoadFields(PlayerFields& record);
/// In memory only.
void ResetFields(PlayerFields& record);

}  // namespace game
