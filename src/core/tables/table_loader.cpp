/*
 * Turns JSON assets into typed rows, replacing a table as a whole or not at all. Each LoadTable
 * gives LoadRows a type name and its columns, which pair JSON names with members of the row.
 * LoadRows has ReadList parse and check the file, then ReadRow build each row with the Read
 * overload that suits each member's type. Failures on the way travel up as exceptions to LoadRows,
 * which alone catches them, so the caller's table changes only once the whole list has passed.
 */
#include "core/tables/table_loader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <variant>

#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

using nlohmann::json;

// Ties a JSON name to the member it fills. A member of a new type needs an alternative in the
// variant and a matching Read.
template <class Row>
struct Column {
    const char* name;
    std::variant<int Row::*, std::int64_t Row::*, float Row::*, std::string Row::*> member;
};

// Fills the value only with a whole number that fits T, and leaves it alone otherwise. For an int,
// 3000000000 and 2.0 are both refused.
template <std::integral T>
bool Read(const json& cell, T& value) {
    // The parser stores non-negative whole numbers as unsigned. They are tested as such, because
    // one above the int64 maximum would turn negative if fetched as signed.
    const bool fits = cell.is_number_unsigned()
                          ? std::in_range<T>(cell.get<std::uint64_t>())
                          : cell.is_number_integer() && std::in_range<T>(cell.get<std::int64_t>());
    if (fits) value = cell.get<T>();
    return fits;
}

// Takes whole numbers as well as fractions, so 2 will do for 2.0. The limit is tested in double,
// before the narrowing: 1e39 is refused.
bool Read(const json& cell, float& value) {
    const bool fits = cell.is_number() && std::abs(cell.get<double>()) <= std::numeric_limits<float>::max();
    if (fits) value = cell.get<float>();
    return fits;
}

bool Read(const json& cell, std::string& value) {
    if (cell.is_string()) value = cell.get<std::string>();
    return cell.is_string();
}

// Throws on failure. The parser and `at` do so themselves, for broken syntax or an absent "list".
json ReadList(std::string_view path, const char* type, int rowCount) {
    const std::optional<std::string> text = engine::CurrentResources().Read(fmt::format("{}.json", path));
    if (!text) throw std::runtime_error("it is missing");
    json table = json::parse(*text);
    if (table.at("type") != type) throw std::runtime_error(fmt::format("it is not a {}", type));
    json& list = table.at("list");
    // Rows beyond `rowCount` are accepted, and ReadRow checks them too. cmp_less compares the
    // unsigned size and the signed count by value, where `<` would turn -1 into a huge number.
    if (!list.is_array() || std::cmp_less(list.size(), rowCount)) {
        throw std::runtime_error(fmt::format("it needs a list of {} rows", rowCount));
    }
    // `list` is a reference into `table`, so without the move the whole array would be copied.
    return std::move(list);
}

template <class Row>
Row ReadRow(const json& cells, int position, const std::vector<Column<Row>>& columns) {
    Row row;
    // Positions count from 0, so a list whose first key is 1 fails at once. This also rules out
    // gaps, duplicates and rows out of order.
    if (!Read(cells.at("key"), row.key) || row.key != position) {
        throw std::runtime_error(fmt::format("row {} has another key", position));
    }
    for (const Column<Row>& column : columns) {
        // A missing column throws from `at`, while one of the wrong kind is reported below. Cells
        // that no column names are ignored.
        const json& cell = cells.at(column.name);
        if (!std::visit([&](auto member) { return Read(cell, row.*member); }, column.member)) {
            throw std::runtime_error(fmt::format("row {} has no usable {}", position, column.name));
        }
    }
    return row;
}

template <class Row>
void LoadRows(std::string_view path, const char* type, int rowCount, std::vector<Row>& list,
              const std::vector<Column<Row>>& columns) {
    try {
        // Gathered apart, so that a fault in row 7 of 10 leaves none of the earlier rows in the
        // caller's list.
        std::vector<Row> rows;
        for (const json& cells : ReadList(path, type, rowCount)) {
            rows.push_back(ReadRow(cells, static_cast<int>(rows.size()), columns));
        }
        list = std::move(rows);
    } catch (const std::exception& failure) {
        engine::Log::Warn("The table {} cannot be used: {}", path, failure.what());
    }
}

}  // namespace

// The key is absent from the column lists because ReadRow reads it itself. A field added to a row
// needs an entry in its list, or it keeps its default with no warning.
void LoadTable(std::string_view path, int rowCount, WeaponData& table) {
    using Row = WeaponData::Attribute;
    LoadRows(path, "WeaponData", rowCount, table.list,
             {{"price", &Row::price}, {"getCoin", &Row::getCoin}, {"power", &Row::power}, {"type", &Row::type}});
}

void LoadTable(std::string_view path, int rowCount, HelmetData& table) {
    using Row = HelmetData::Attribute;
    LoadRows(path, "HelmetData", rowCount, table.list,
             {{"price", &Row::price}, {"getCoin", &Row::getCoin}, {"power", &Row::power}});
}

void LoadTable(std::string_view path, int rowCount, SheildData& table) {
    using Row = SheildData::Attribute;
    LoadRows(path, "SheildData", rowCount, table.list,
             {{"price", &Row::price}, {"getCoin", &Row::getCoin}, {"power", &Row::power}});
}

void LoadTable(std::string_view path, int rowCount, CloakData& table) {
    using Row = CloakData::Attribute;
    LoadRows(path, "CloakData", rowCount, table.list,
             {{"price", &Row::price}, {"getCoin", &Row::getCoin}, {"power", &Row::power}, {"type", &Row::type}});
}

// A fraction such as 2.5 suits addForceLv, but in addForce it rejects the table.
void LoadTable(std::string_view path, int rowCount, ForceData& table) {
    using Row = ForceData::Attribute;
    LoadRows(path, "ForceData", rowCount, table.list, {{"addForce", &Row::addForce}, {"addForceLv", &Row::addForceLv}});
}

void LoadTable(std::string_view path, int rowCount, PlayerUpgradeData& table) {
    using Row = PlayerUpgradeData::Attribute;
    LoadRows(path, "PlayerUpgradeData", rowCount, table.list,
             {{"swordPower", &Row::swordPower},
              {"dirtyDance", &Row::dirtyDance},
              {"addCoin", &Row::addCoin},
              {"addRedPotion", &Row::addRedPotion},
              {"addBluePotion", &Row::addBluePotion},
              {"addGreenPotion", &Row::addGreenPotion},
              {"addDeradPercent", &Row::addDeradPercent},
              {"addSoulPercent", &Row::addSoulPercent},
              {"addPotionPercent", &Row::addPotionPercent}});
}

void LoadTable(std::string_view path, int rowCount, BossBattleData& table) {
    using Row = BossBattleData::Attribute;
    LoadRows(path, "BossBattleData", rowCount, table.list,
             {{"name", &Row::name},
              {"hpMin", &Row::hpMin},
              {"hpMax", &Row::hpMax},
              {"hpBest", &Row::hpBest},
              {"timeMin", &Row::timeMin},
              {"timeMax", &Row::timeMax},
              {"runMin", &Row::runMin},
              {"runMax", &Row::runMax}});
}

void LoadTable(std::string_view path, int rowCount, PrincessData& table) {
    using Row = PrincessData::Attribute;
    LoadRows(path, "PrincessData", rowCount, table.list,
             {{"floor", &Row::floor},
              {"min", &Row::min},
              {"max", &Row::max},
              {"eventMin", &Row::eventMin},
              {"eventMax", &Row::eventMax}});
}

void LoadTable(std::string_view path, int rowCount, PvpData& table) {
    using Row = PvpData::Attribute;
    LoadRows(path, "PvpData", rowCount, table.list,
             {{"aiName", &Row::aiName},
              {"levelMin", &Row::levelMin},
              {"levelMax", &Row::levelMax},
              {"hpMin", &Row::hpMin},
              {"hpMax", &Row::hpMax},
              {"bulletMin", &Row::bulletMin},
              {"bulletMax", &Row::bulletMax},
              {"powerMin", &Row::powerMin},
              {"powerMax", &Row::powerMax},
              {"random", &Row::random},
              {"guildMin", &Row::guildMin},
              {"guildMax", &Row::guildMax}});
}

// payCoin and paySoulStone are int here but 64-bit in the guild tables, so a price of 3000000000
// would reject this table and not those.
void LoadTable(std::string_view path, int rowCount, PartyData& table) {
    using Row = PartyData::Attribute;
    LoadRows(path, "PartyData", rowCount, table.list,
             {{"name", &Row::name},
              {"time", &Row::time},
              {"power", &Row::power},
              {"coolTime", &Row::coolTime},
              {"goTime", &Row::goTime},
              {"hideTime", &Row::hideTime},
              {"backTime", &Row::backTime},
              {"soulStone", &Row::soulStone},
              {"payCoin", &Row::payCoin},
              {"paySoulStone", &Row::paySoulStone},
              {"payAds", &Row::payAds}});
}

void LoadTable(std::string_view path, int rowCount, GuildData& table) {
    using Row = GuildData::Attribute;
    LoadRows(path, "GuildData", rowCount, table.list,
             {{"name", &Row::name},
              {"power", &Row::power},
              {"coolTime", &Row::coolTime},
              {"goTime", &Row::goTime},
              {"backTime", &Row::backTime},
              {"hideTime", &Row::hideTime},
              {"coin", &Row::coin},
              {"soulStone", &Row::soulStone},
              {"runMin", &Row::runMin},
              {"runMax", &Row::runMax},
              {"runPer", &Row::runPer},
              {"attackPer", &Row::attackPer},
              {"findPer", &Row::findPer},
              {"payCoin", &Row::payCoin},
              {"paySoulStone", &Row::paySoulStone}});
}

void LoadTable(std::string_view path, int rowCount, GuildUpgradeData& table) {
    using Row = GuildUpgradeData::Attribute;
    LoadRows(path, "GuildUpgradeData", rowCount, table.list,
             {{"word", &Row::word},
              {"power", &Row::power},
              {"payCoin", &Row::payCoin},
              {"paySoulStone", &Row::paySoulStone}});
}

// Every row must hold all nine cells, even the count or time that its `type` does not use.
void LoadTable(std::string_view path, int rowCount, TrainningDollData& table) {
    using Row = TrainningDollData::Attribute;
    LoadRows(path, "TrainningDollData", rowCount, table.list,
             {{"type", &Row::type},
              {"coinPer", &Row::coinPer},
              {"deradPer", &Row::deradPer},
              {"soulStonePer", &Row::soulStonePer},
              {"potionPer", &Row::potionPer},
              {"forcePer", &Row::forcePer},
              {"bulletNum", &Row::bulletNum},
              {"timerNum", &Row::timerNum},
              {"spawnPer", &Row::spawnPer}});
}

// An empty text is still a string and passes, while a null rejects the whole table.
void LoadTable(std::string_view path, int rowCount, LocalStringData& table) {
    using Row = LocalStringData::Attribute;
    LoadRows(path, "LocalStringData", rowCount, table.list, {{"word", &Row::word}});
}

}  // namespace game
