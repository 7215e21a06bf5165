#pragma once

#include <string_view>

#include "core/tables/tables.h"

namespace game {

/// Each reads the asset at a path such as "Data/weaponData", which must have at least `rowCount` rows. If it is missing
/// or malformed, the table stays as it was and a warning says why.
void LoadTable(std::string_view path, int rowCount, WeaponData& table);
void LoadTable(std::string_view path, int rowCount, HelmetData& table);
void LoadTable(std::string_view path, int rowCount, SheildData& table);
void LoadTable(std::string_view path, int rowCount, CloakData& table);
void LoadTable(std::string_view path, int rowCount, ForceData& table);
void LoadTable(std::string_view path, int rowCount, PlayerUpgradeData& table);
void LoadTable(std::string_view path, int rowCount, BossBattleData& table);
void LoadTable(std::string_view path, int rowCount, PrincessData& table);
void LoadTable(std::string_view path, int rowCount, PvpData& table);
void LoadTable(std::string_view path, int rowCount, PartyData& table);
void LoadTable(std::string_view path, int rowCount, GuildData& table);
void LoadTable(std::string_view path, int rowCount, GuildUpgradeData& table);
void LoadTable(std::string_view path, int rowCount, TrainningDollData& table);
void LoadTable(std::string_view path, int rowCount, LocalStringData& table);

}  // namespace game
