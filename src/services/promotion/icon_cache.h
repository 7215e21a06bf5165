#pragma once

#include "core/prelude.h"

/// The partners' icons, as PNG files in the data folder.
namespace game::IconCache {

/// It reaches neither outside the folder nor a file of the player's. All that follows needs such a name.
bool IsSafeName(std::string_view name);

/// Empty unless the bytes are a PNG of an icon's size.
Sprite Decode(const std::string& name, std::string_view png);

bool Has(const std::string& name);
/// Empty if the file cannot be decoded.
Sprite LoadTextureFile(const std::string& name);
/// Never replaces a file.
void SaveTextureFile(const std::string& name, std::string_view png);

}  // namespace game::IconCache
