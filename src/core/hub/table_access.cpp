/*
 * Loads the game's data tables, keeps the string tables in step with the chosen language, and
 * answers lookups by key. RequireTables, ParsingExcelData and SetLocalParsing all go through
 * LoadIfMissing, which reads a table only while its list is empty; that is why a change of
 * language has to discard the string tables first. The row counts for equipment, party and guild
 * come from the record, so the record must be in place before a load. The lookups read the filled
 * lists, and so come after it.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/hub/data_manager.h"
#include "core/tables/table_loader.h"

namespace game {
namespace {

constexpr int kLastForceRow = 125;
constexpr float kForceLevelsPerRebirth = 25;
constexpr int kEnemyKindCount = 13;
constexpr int kTowerRowCount = 98;
constexpr int kDuelGradeCount = 3;

/// How the names of the string tables spell each PhoneLanguage.
constexpr std::array<const char*, kLanguageCount> kLanguageCodes = {"eng", "kr", "tiw"};

/// `rowCount` is as many rows as play can reach.
template <class Table>
void LoadIfMissing(Table& table, const std::string& name, int rowCount) {
    if (table.list.empty()) LoadTable("Data/" + name, rowCount, table);
}

void LoadDataTables(DataManager& hub) {
    const PlayerFields& record = hub.savePlayerData;
    LoadIfMissing(hub.weaponData, "weaponData", record.itemWeaponNum);
    LoadIfMissing(hub.helmetData, "helmetData", record.itemHelmetNum);
    LoadIfMissing(hub.sheildData, "sheildData", record.itemSheildNum);
    LoadIfMissing(hub.cloakData, "cloakData", record.itemCloakNum);
    // Rows 0 to 125. GetForceData works out every key above 125 from the last of them.
    LoadIfMissing(hub.forceData, "forceData", kLastForceRow + 1);
    // Levels run from 0 to 99, hence 100 rows.
    LoadIfMissing(hub.playerUpgradeData, "playerUpgradeData", kMaxUpgradeLevel + 1);
    LoadIfMissing(hub.bossBattleData, "bossBattleData", kEnemyKindCount);
    LoadIfMissing(hub.princessData, "princessData", kTowerRowCount);
    LoadIfMissing(hub.pvpData, "pvpData", kDuelGradeCount);
    LoadIfMissing(hub.partyData, "partyData", record.partyNum);
    LoadIfMissing(hub.guildData, "guildData", record.guildNum);
    LoadIfMissing(hub.guildUpgradeData, "guildUpgradeData", record.guildNum);
    LoadIfMissing(hub.trainningDollData, "trainningDollData", kDollCount);
}

void DiscardStringTables(DataManager& hub) {
    for (LocalStringData* table : {&hub.weaponStringData, &hub.sheildStringData, &hub.helmetStringData,
                                   &hub.cloakStringData, &hub.pvpAiName, &hub.localStringData}) {
        table->list.clear();
    }
}

/// A line of the load report.
struct Outcome {
    bool failed;
    const char* name;
    /// Where the line for a failure calls it something else.
    const char* failureName = name;
};

// An empty list is what marks a table as failed, so the outcome is worked out afresh from the hub
// and never stored. A table that is not listed here is neither checked by AllLoaded nor named in
// the log, so a new one needs its line.
std::vector<Outcome> Outcomes(const DataManager& hub) {
    return {
        {hub.weaponData.list.empty(), "무기"},
        {hub.helmetData.list.empty(), "헬멧"},
        {hub.sheildData.list.empty(), "쉴드"},
        {hub.cloakData.list.empty(), "망토"},
        {hub.forceData.list.empty(), "내공"},
        {hub.playerUpgradeData.list.empty(), "플레이어 업그레이드"},
        {hub.bossBattleData.list.empty(), "보스배틀"},
        {hub.princessData.list.empty(), "공주구출"},
        {hub.pvpData.list.empty(), "PVP"},
        {hub.partyData.list.empty(), "파티"},
        {hub.weaponStringData.list.empty(), "무기 로컬", "웨폰 로컬"},
        {hub.sheildStringData.list.empty(), "방패 로컬"},
        {hub.helmetStringData.list.empty(), "헬멧 로컬"},
        {hub.cloakStringData.list.empty(), "망토 로컬"},
        {hub.localStringData.list.empty(), "텍스트 로컬"},
        {hub.guildData.list.empty(), "길드"},
        {hub.guildUpgradeData.list.empty(), "길드업그레이드"},
        {hub.trainningDollData.list.empty(), "수련인형"},
        {hub.pvpAiName.list.empty(), "pvp이름"},
    };
}

bool AllLoaded(const DataManager& hub) {
    const std::vector<Outcome> outcomes = Outcomes(hub);
    return std::none_of(outcomes.begin(), outcomes.end(), [](const Outcome& outcome) { return outcome.failed; });
}

void ReportLoad(const DataManager& hub) {
    if (AllLoaded(hub)) {
        Log::Info("모든 엑셀데이터 로딩 성공★");
        return;
    }
    for (const Outcome& outcome : Outcomes(hub)) {
        if (outcome.failed) {
            Log::Error("[Dangerous] {} 데이터 로딩실패", outcome.failureName);
        } else {
            Log::Info("{} 데이터 로딩성공★", outcome.name);
        }
    }
}

}  // namespace

void DataManager::RequireTables() {
    LoadDataTables(*this);
    // English comes last, and so stays loaded until the record asks for another language.
    for (const PhoneLanguage language : {PhoneLanguage::Thailand, PhoneLanguage::Korea, PhoneLanguage::English}) {
        // Set directly and not through SetLocalParsing, which would overwrite the language stored
        // in the record.
        phoneLanguage = language;
        DiscardStringTables(*this);
        InitLocalParsing();
        if (AllLoaded(*this)) continue;
        ReportLoad(*this);
        throw std::runtime_error(
            "Some of the game's tables are missing or damaged; the log names them. Build or install the game again. "
            "Your progress has not been touched.");
    }
}

void DataManager::ParsingExcelData() {
    LoadDataTables(*this);
    InitLocalParsing();
    ReportLoad(*this);
}

void DataManager::InitLocalParsing() {
    const int language = Index(phoneLanguage);
    // An unknown language loads nothing, so string tables that were just discarded stay empty.
    if (language < 0 || language >= kLanguageCount) return;
    // For Korea the code is "kr", and the weapons' names come from "Data/weaponName_krData".
    const std::string code = kLanguageCodes.at(language);
    LoadIfMissing(weaponStringData, "weaponName_" + code + "Data", savePlayerData.itemWeaponNum);
    LoadIfMissing(sheildStringData, "sheildName_" + code + "Data", savePlayerData.itemSheildNum);
    LoadIfMissing(helmetStringData, "helmetName_" + code + "Data", savePlayerData.itemHelmetNum);
    LoadIfMissing(cloakStringData, "cloakName_" + code + "Data", savePlayerData.itemCloakNum);
    LoadIfMissing(pvpAiName, "pvpAiplayerNameData_" + code, 1);
    LoadIfMissing(localStringData, "localFile_" + code + "Data", 1);
}

void DataManager::SetLocalParsing(PhoneLanguage language) {
    phoneLanguage = language;
    savePlayerData.initPhoneLanguageType = Index(language);
    DiscardStringTables(*this);
    InitLocalParsing();
}

// Beyond the last row the force grows in a straight line: each further key adds 25 times that
// row's addForceLv. With an addForce of 1000 and an addForceLv of 2, key 127 gives 1000 + 2 * 2 *
// 25 = 1100. A negative key reads row 0, and ToInt64 holds a huge result at the type's limit.
ForceData::Attribute DataManager::GetForceData(int key) const {
    if (key <= kLastForceRow) return forceData.list.at(std::max(key, 0));
    const ForceData::Attribute& last = forceData.list.at(kLastForceRow);
    const float added = static_cast<float>(key - kLastForceRow) * last.addForceLv * kForceLevelsPerRebirth;
    return {.addForce = ToInt64(static_cast<float>(last.addForce) + added), .addForceLv = last.addForceLv};
}

LocalStringData::Attribute DataManager::GetRandomPvpAiNameData() const {
    return pvpAiName.list.at(Random::Range(0, static_cast<int>(pvpAiName.list.size())));
}

LocalStringData::Attribute DataManager::GetLocalStringData(int key) const {
    const TableRow<LocalStringData::Attribute> row(localStringData.list, key);
    // A key without a row gives the entry -1 with the text "NULL", so the caller has something to
    // show.
    return row ? *row : LocalStringData::Attribute{-1, "NULL"};
}

}  // namespace game
