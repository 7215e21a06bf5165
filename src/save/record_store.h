#pragma once

// Keeps a record's fields in the device's preference store.

#include <system_error>

#include "save/record_layout.h"

namespace game {

/// Writes every entry, and flushes the store. Returns why the store could not be written, if it could not.
std::error_code SaveFields(PlayerFields& record);
void LoadFields(PlayerFields& record);
/// In memory only.
void ResetFields(PlayerFields& record);

}  // namespace game
