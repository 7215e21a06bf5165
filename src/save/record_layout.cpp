/*
 * Describes the player's record as tables of names and member pointers, so that code which stores,
 * copies or resets it can loop over rows instead of naming each field. A scalar row leads to one
 * member, and a list row to a list, its intended length and its kind. Both give out cells, which
 * pair a name with a pointer into the record itself, so writing through a cell changes the record.
 * Elements are made by Renew, and a new record is built by calling it for each list up to its
 * size.
 */
#include "save/record_layout.h"

namespace game {
namespace {

using P = PlayerFields;

// The pointer goes into the vector's own storage, so it is valid only until the list grows. Take
// the cells of an element again after adding others.
std::vector<Cell> CellsOf(int& value) {
    return {{"", &value}};
}

// The overloads for shared elements dereference the pointer, so the element must exist already.
// Their cells point into the element's record and survive growth of the list, but not the release
// of that record.
std::vector<Cell> CellsOf(const std::shared_ptr<QuestInfoData>& quest) {
    return {{"Num", &quest->num}};
}

std::vector<Cell> CellsOf(const std::shared_ptr<CharacterInfoData>& body) {
    return {{"buy", &body->buy}, {"PermanentUse", &body->PermanentUse}, {"time", &body->time}};
}

std::vector<Cell> CellsOf(const std::shared_ptr<PartyInfoData>& hire) {
    return {{"buy", &hire->buy}, {"time", &hire->time}, {"solve", &hire->solve}};
}

std::vector<Cell> CellsOf(const std::shared_ptr<GuildInfoData>& hero) {
    return {{"buy", &hero->buy}, {"level", &hero->level}};
}

// Resets a number in place, while the overload for shared elements swaps in a fresh record.
void RenewElement(int& value) {
    value = 0;
}

template <class Element>
void RenewElement(std::shared_ptr<Element>& element) {
    // An element just appended is a null pointer until this line. For an older one, a new record
    // leaves the old values untouched for whoever still holds it.
    element = std::make_shared<Element>();
}

}  // namespace

// The names and the order of the rows are part of the legacy payload: its reader expects each name
// in turn, so renaming or moving a row makes payloads written before unreadable. The table is
// built on the first call and lives until the program ends, so references to it stay valid.
const std::vector<ScalarField>& ScalarFields() {
    constexpr auto kKept = ScalarField::OnReset::Kept;
    static const std::vector<ScalarField> fields = {
        {"playerName", &P::playerName, 1},
        {"level", &P::level, 0},
        {"exp", &P::exp, 85},
        {"gold", &P::gold, 86},
        {"derad", &P::derad, 87},
        {"accGold", &P::accGold, 88},
        {"accDerad", &P::accDerad, 89},
        {"pellhamLink", &P::pellhamLink, 36},
        {"swordPower", &P::swordPower, 18},
        {"dirtyDance", &P::dirtyDance, 19},
        {"addCoin", &P::addCoin, 20},
        {"addRedPotion", &P::addRedPotion, 21},
        {"addBluePotion", &P::addBluePotion, 22},
        {"addGreenPotion", &P::addGreenPotion, 23},
        {"addDeradPercent", &P::addDeradPercent, 24},
        {"addSoulPercent", &P::addSoulPercent, 25},
        {"addPotionPercent", &P::addPotionPercent, 26},
        {"rebirth", &P::rebirth, 37},
        {"mountWeapon", &P::mountWeapon, 38},
        {"mountHelmet", &P::mountHelmet, 39},
        {"mountSheild", &P::mountSheild, 40},
        {"mountCloak", &P::mountCloak, 41},
        {"mountBody", &P::mountBody, 42},
        {"bossClearNum", &P::bossClearNum, 74},
        {"playTime", &P::playTime, 75},
        {"muteSound", &P::muteSound, 50},
        {"petDragonNum", &P::petDragonNum, 33, kKept},
        {"pvpSeasonMonth", &P::pvpSeasonMonth, 27, kKept},
        {"accForce", &P::accForce, 28, kKept},
        {"numberOfPartyMembers", &P::numberOfPartyMembers, 56},
        {"bossBattleNum", &P::bossBattleNum, 57},
        {"pvPNum", &P::pvPNum, 58},
        {"guildMemberLimitNumber", &P::guildMemberLimitNumber, 59},
        {"trainningDollCurModel", &P::trainningDollCurModel, 32, kKept},
        {"trainningDollCurHP", &P::trainningDollCurHP, 34, kKept},
        {"trainningDollCurTimer", &P::trainningDollCurTimer, 35, kKept},
        {"autoAttackBuy", &P::autoAttackBuy, 44},
        {"potionFairyBuy", &P::potionFairyBuy, 45},
        {"manaStoneFairyBuy", &P::manaStoneFairyBuy, 46},
        {"weaponFairyBuy", &P::weaponFairyBuy, 47},
        {"event2_0Popup", &P::event2_0Popup, 48, kKept},
        {"event2_0PopupToday", &P::event2_0PopupToday, 49, kKept},
        {"bossBattlePWinNum", &P::bossBattlePWinNum, 60},
        {"bossBattleLoseNum", &P::bossBattleLoseNum, 61},
        {"pvPWinNum", &P::pvPWinNum, 62},
        {"pvPGuildWinNum", &P::pvPGuildWinNum, 63},
        {"pvPLoseNum", &P::pvPLoseNum, 64},
        {"princessWinNum", &P::princessWinNum, 65},
        {"dungeonAdmitNum", &P::dungeonAdmitNum, 66},
        {"bossBattlePopupWindow", &P::bossBattlePopupWindow, 67},
        {"bossBattleDragonPopupWindow", &P::bossBattleDragonPopupWindow, 68},
        {"bossBattleStagePopupWindow", &P::bossBattleStagePopupWindow, 69},
        {"princessPopupWindow", &P::princessPopupWindow, 70},
        {"deradPopupWindow", &P::deradPopupWindow, 71},
        {"pvpBattlePopupWindow", &P::pvpBattlePopupWindow, 72},
        {"pvpIDPopupWindow", &P::pvpIDPopupWindow, 73},
        {"buyHeightWeapon", &P::buyHeightWeapon, 81},
        {"buyHeightHelmet", &P::buyHeightHelmet, 82},
        {"buyHeightSheild", &P::buyHeightSheild, 83},
        {"buyHeightCloak", &P::buyHeightCloak, 84},
        {"feverGuage", &P::feverGuage, 43},
        {"eventPdTime", &P::eventPdTime, 51},
        {"introView", &P::introView, 76},
        {"tutorialView", &P::tutorialView, 77},
        {"introViewCount", &P::introViewCount, 78},
        {"tutorialViewCount", &P::tutorialViewCount, 79},
        {"tutorialBossBattle", &P::tutorialBossBattle, 80},
        {"bossWaitTime", &P::bossWaitTime, 52},
        {"pvpWaitTime", &P::pvpWaitTime, 53},
        {"princessWaitTime", &P::princessWaitTime, 54},
        {"dungeonWaitTime", &P::dungeonWaitTime, 55},
        {"soulStoneGroundWaitTime", &P::soulStoneGroundWaitTime, 2},
        {"soulStoneFireWaitTime", &P::soulStoneFireWaitTime, 3},
        {"soulStoneWindWaitTime", &P::soulStoneWindWaitTime, 4},
        {"soulStoneWatherWaitTime", &P::soulStoneWatherWaitTime, 5},
        {"soulStoneIceWaitTime", &P::soulStoneIceWaitTime, 6},
        {"soulStoneSkyWaitTime", &P::soulStoneSkyWaitTime, 7},
        {"relic6WaitTime", &P::relic6WaitTime, 8},
        {"relic7WaitTime", &P::relic7WaitTime, 9},
        {"relic8WaitTime", &P::relic8WaitTime, 10},
        {"relic10WaitTime", &P::relic10WaitTime, 11},
        {"relic13WaitTime", &P::relic13WaitTime, 12},
        {"relic14WaitTime", &P::relic14WaitTime, 13},
        {"relic15WaitTime", &P::relic15WaitTime, 14},
        {"pet3WaitTime", &P::pet3WaitTime, 15, kKept},
        {"pet7WaitTime", &P::pet7WaitTime, 16, kKept},
        {"pet11WaitTime", &P::pet11WaitTime, 17, kKept},
        {"pvpSeasonSitIn", &P::pvpSeasonSitIn, 90, kKept},
        {"weaponEffectAble", &P::weaponEffectAble, 91, kKept},
        {"initPhoneLanguage", &P::initPhoneLanguage, 92, kKept},
        {"initPhoneLanguageType", &P::initPhoneLanguageType, 93, kKept},
        {"dragonEggNum", &P::dragonEggNum, 94, kKept},
        {"forcePower", &P::forcePower, 95, kKept},
        {"pvpRating", &P::pvpRating, 31, kKept},
        {"pvpWinningStreak", &P::pvpWinningStreak, 29, kKept},
        {"pvpLosingStreak", &P::pvpLosingStreak, 30, kKept},
    };
    return fields;
}

// The first name of a row is the list's heading in a legacy payload, and the second starts the
// keys of its elements. The sizes are members too, so a row works for any record. Both soul stone
// lists use the same size.
const std::vector<ListField>& ListFields() {
    using Kind = ListField::Kind;
    static const std::vector<ListField> lists = {
        {"couponUseType", "couponUseTypeKey", &P::couponUseType, &P::couponNum},
        {"relicList", "relicKey", &P::relicList, &P::relicNum},
        {"dragonList", "dragonKey", &P::dragonList, &P::dragonListNum},
        {"questList", "QuestInfoData", &P::questList, &P::questNum},
        {"characterList", "CharacterInfoData", &P::characterList, &P::characterNum, Kind::FirstOwned},
        {"partyInfoData", "PartyInfoData", &P::partyInfoData, &P::partyNum},
        {"guildInfoData", "GuildInfoData", &P::guildInfoData, &P::guildNum, Kind::FirstOwned},
        {"itemPotionList", "ItemPotionKey", &P::itemPotionList, &P::itemPotionNum},
        {"itemSoulStoneList", "ItemSoulStoneKey", &P::itemSoulStoneList, &P::itemSoulStoneNum},
        {"itemSkillSoulStoneList", "itemSkillSoulStoneList", &P::itemSkillSoulStoneList, &P::itemSoulStoneNum},
        {"itemHelmetList", "ItemHelmetKey", &P::itemHelmetList, &P::itemHelmetNum, Kind::Equipment},
        {"itemCloakList", "ItemCloakKey", &P::itemCloakList, &P::itemCloakNum, Kind::Equipment},
        {"itemWeaponList", "ItemWeaponKey", &P::itemWeaponList, &P::itemWeaponNum, Kind::Equipment},
        {"itemSheildList", "ItemSheildKey", &P::itemSheildList, &P::itemSheildNum, Kind::Equipment},
    };
    return lists;
}

// The 14 lists have 13 sizes, as one is shared. These rows serve the legacy payload, which stores
// the sizes as fields of their own; EntriesOf leaves them out.
const std::vector<SizeField>& SizeFields() {
    static const std::vector<SizeField> sizes = {
        {"couponNum", &P::couponNum},         {"relicNum", &P::relicNum},
        {"questNum", &P::questNum},           {"characterNum", &P::characterNum},
        {"partyNum", &P::partyNum},           {"guildNum", &P::guildNum},
        {"itemPotionNum", &P::itemPotionNum}, {"itemSoulStoneNum", &P::itemSoulStoneNum},
        {"itemHelmetNum", &P::itemHelmetNum}, {"itemCloakNum", &P::itemCloakNum},
        {"itemWeaponNum", &P::itemWeaponNum}, {"itemSheildNum", &P::itemSheildNum},
        {"dragonListNum", &P::dragonListNum},
    };
    return sizes;
}

// The visit keeps the member's type, so the alternative of the result tells what is stored:
// `level` gives a pointer to int, `exp` one to a 64-bit integer. The pointer is valid as long as
// the record stays where it is.
FieldPointer ScalarField::In(PlayerFields& record) const {
    return std::visit([&](auto field) -> FieldPointer { return &(record.*field); }, member);
}

void ScalarField::Copy(const PlayerFields& from, PlayerFields& to) const {
    std::visit([&](auto field) { to.*field = from.*field; }, member);
}

// Counts the elements present, which is 0 in a record not yet filled, whatever the size member
// says.
int ListField::Length(const PlayerFields& record) const {
    return std::visit([&](auto list) { return static_cast<int>((record.*list).size()); }, member);
}

// An index past the end throws std::out_of_range.
std::vector<Cell> ListField::Cells(PlayerFields& record, int index) const {
    std::vector<Cell> cells = std::visit([&](auto list) { return CellsOf((record.*list).at(index)); }, member);
    // Only the first cell of element 0 is marked. For characterList that is "buy" of the first
    // character; its "PermanentUse" and "time" are not marked.
    cells.front().alwaysOwned = index == 0 && kind != Kind::Plain;
    return cells;
}

// Resets an element, or adds one if the index is just past the end, so counting up from 0 fills an
// empty list. With three elements, index 2 resets the last, 3 appends a fourth, and 4 throws
// std::out_of_range.
std::vector<Cell> ListField::Renew(PlayerFields& record, int index) const {
    if (index == Length(record)) std::visit([&](auto list) { (record.*list).emplace_back(); }, member);
    std::visit([&](auto list) { RenewElement((record.*list).at(index)); }, member);
    return Cells(record, index);
}

// Both lists must already reach the index. For shared elements the pointer is copied, so both
// records then refer to one element, and a change through either shows in both until Renew gives
// one of them its own.
void ListField::Copy(const PlayerFields& from, PlayerFields& to, int index) const {
    std::visit([&](auto list) { (to.*list).at(index) = (from.*list).at(index); }, member);
}

void ListField::DisownEquipmentFrom(PlayerFields& record, int index) const {
    if (kind != Kind::Equipment) return;
    // The end is the intended size, so with 55 helmets an index of 50 clears 50 to 54. Renew only
    // zeroes, and the mark on its cells is ignored here: index 0 would clear the first row as
    // well.
    for (int i = index; i < record.*size; ++i) Renew(record, i);
}

// The third quest's number has the key "QuestInfoDataNum2": prefix, cell name, index from 0.
// Changing any of the three changes the key under which a value is looked up.
std::string ListField::Key(const Cell& cell, int index) const {
    return std::string(keyPrefix).append(cell.name).append(std::to_string(index));
}

// Lists contribute only the elements they have, so an unfilled record yields its scalars alone.
// The entries point into the record and must not be used after a list has grown or an element has
// been renewed.
std::vector<RecordEntry> EntriesOf(PlayerFields& record) {
    std::vector<RecordEntry> entries;
    for (const ScalarField& field : ScalarFields()) entries.push_back({field.name, field.In(record)});
    for (const ListField& list : ListFields()) {
        for (int i = 0; i < list.Length(record); ++i) {
            for (const Cell& cell : list.Cells(record, i)) entries.push_back({list.Key(cell, i), cell.value});
        }
    }
    return entries;
}

PlayerFields NewPlayerFields() {
    PlayerFields record;
    record.playerName = kDefaultPlayerName;
    record.level = 1;
    record.trainningDollCurModel = -1;
    record.petDragonNum = -1;
    for (const ListField& list : ListFields()) {
        // The lists start empty, so each step appends one element, up to the size that the record
        // gives.
        for (int i = 0; i < record.*list.size; ++i) {
            const Cell first = list.Renew(record, i).front();
            // Element 0 of equipment, characters and guild heroes starts as owned: itemWeaponList
            // becomes a 1 followed by 159 zeros. The first cell of such a list has to be an int,
            // or std::get throws.
            if (first.alwaysOwned) *std::get<int*>(first.value) = 1;
        }
    }
    return record;
}

}  // namespace game
