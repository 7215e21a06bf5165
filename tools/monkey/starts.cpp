/*
 * Derives a game's starting conditions from its seed alone: a record, a language, a screen and a
 * flavour, along with a line describing them. The seed's remainder picks the kind of record; for
 * the two advanced kinds, Progress draws the values and the Give functions fill in the fields
 * group by group. The finished record is handed on as settings in the options. Draws come from one
 * sequence, so their order is part of what a seed means.
 */
#include "monkey/starts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/hub/duel_tiers.h"
#include "core/ids.h"
#include "monkey/dice.h"
#include "save/record_layout.h"

namespace monkey {
namespace {

using game::PlayerFields;

// StartFor picks by position: 0 keeps the new player's fields, and 2 turns on capped values.
constexpr std::array kRecordNames{"new", "middling", "capped"};
// Indexed by the language number, so the order must match it, and a further language needs a name
// here or at() throws.
constexpr std::array kLanguageNames{"English", "Korean", "Thai"};
constexpr std::array kFlavours{"googleFree", "googlePayMent", "appleFree", "applePayMent", "onstore", "udp"};
constexpr std::array<engine::Vec2, 6> kScreens{
    {{1280, 720}, {1024, 768}, {1560, 720}, {1080, 720}, {1280, 800}, {2520, 1080}}};
constexpr engine::DateTime kFirstDay{2024, 5, 15, 12};

constexpr int kMostRebirths = 200;
/// Each adds a sub-boss to the next raid.
constexpr int kMostRaidsWon = 200;
constexpr int kMostDeeds = 100'000;
constexpr int kHighestGuildLevel = 99;
constexpr int kLongestHire = 300;
constexpr int kLongestWait = 60;

/// Draws the values of a record: anywhere in their range for a middling one, at or near its top for a capped one.
class Progress {
public:
    Progress(Dice& dice, bool capped) : mDice(dice), mCapped(capped) {}

    // A capped draw gives the highest value three times in four and one less otherwise, so a
    // highest of 0 can yield -1.
    int UpTo(int highest) { return mCapped ? highest - mDice.OneIn(4) : mDice.Between(0, highest); }
    /// Small values are as likely as large ones are, digit for digit.
    std::int64_t Amount(std::int64_t highest) {
        if (mCapped) return highest - mDice.OneIn(4);
        // The exponent is uniform, not the value. For a highest of 100,000, an exponent of 0 gives
        // 0, 0.4 gives 99, 0.8 gives 9,999 and the largest, 0.99, gives 89,124. The highest must
        // be at least 1, or the result can be -1.
        return std::llround(std::pow(static_cast<double>(highest), mDice.Between(0, 99) / 100.0)) - 1;
    }
    int Count(int highest) { return static_cast<int>(Amount(highest)); }
    // Half the time for a middling record, three times in four for a capped one.
    bool Has() { return UpTo(1) == 1; }
    float Wait() { return static_cast<float>(mDice.Between(0, kLongestWait)); }
    int AnyOf(int count) { return mDice.Between(0, count - 1); }

private:
    // A reference, so copies of Progress go on drawing from the same sequence.
    Dice& mDice;
    bool mCapped;
};

// Whatever is worn is owned, as worn stays within best and the entries from 0 to best are set to
// 1. With a best of 4, five entries are owned and worn lies between 0 and 4. The clamp to 0
// catches the -1 that a capped UpTo(0) can give.
void Equip(std::vector<int>& owned, int& best, int& worn, Progress& progress) {
    best = progress.UpTo(static_cast<int>(owned.size()) - 1);
    worn = std::max(progress.UpTo(best), 0);
    std::fill_n(owned.begin(), best + 1, 1);
}

void GiveEquipment(PlayerFields& record, Progress& progress) {
    Equip(record.itemWeaponList, record.buyHeightWeapon, record.mountWeapon, progress);
    Equip(record.itemSheildList, record.buyHeightSheild, record.mountSheild, progress);
    Equip(record.itemHelmetList, record.buyHeightHelmet, record.mountHelmet, progress);
    Equip(record.itemCloakList, record.buyHeightCloak, record.mountCloak, progress);
    for (int* level :
         {&record.swordPower, &record.dirtyDance, &record.addCoin, &record.addRedPotion, &record.addBluePotion,
          &record.addGreenPotion, &record.addDeradPercent, &record.addSoulPercent, &record.addPotionPercent}) {
        *level = progress.UpTo(game::kMaxUpgradeLevel);
    }
}

void GiveStocks(PlayerFields& record, Progress& progress) {
    // One draw fills both fields, so the two agree.
    record.gold = record.accGold = progress.Amount(game::kCurrencyCap);
    record.derad = record.accDerad = progress.Amount(game::kCurrencyCap);
    record.dragonEggNum = progress.Count(game::kStackLimit);
    for (auto* stocks : {&record.itemPotionList, &record.itemSoulStoneList, &record.itemSkillSoulStoneList}) {
        for (int& stock : *stocks) stock = progress.Count(game::kStackLimit);
    }
    for (int& found : record.relicList) found = progress.Has();
    for (int& held : record.dragonList) held = progress.Count(game::kDragonLimit);
}

void GiveCompany(PlayerFields& record, Progress& progress) {
    // Or-ing keeps a body that the new record already has.
    for (const auto& body : record.characterList) body->buy |= progress.Has();
    const int body = progress.AnyOf(record.characterNum);
    // Worn only if owned; otherwise the new record's own choice stands. The pet below follows the
    // same rule.
    if (record.characterList.at(body)->buy == 1) record.mountBody = body;
    const int pet = progress.AnyOf(record.dragonListNum);
    if (record.dragonList.at(pet) > 0) record.petDragonNum = pet;
    for (bool* fairy :
         {&record.autoAttackBuy, &record.potionFairyBuy, &record.manaStoneFairyBuy, &record.weaponFairyBuy}) {
        *fairy = progress.Has();
    }
    for (const auto& hire : record.partyInfoData) {
        if (progress.Has()) *hire = {1, static_cast<float>(1 + progress.AnyOf(kLongestHire)), 1};
    }
    for (const auto& hero : record.guildInfoData) {
        if (progress.Has()) *hero = {1, progress.UpTo(kHighestGuildLevel)};
    }
}

void GiveHistory(PlayerFields& record, Progress& progress) {
    record.introView = record.tutorialView = record.tutorialBossBattle = 1;
    record.tutorialViewCount = game::kTutorialStepCount - 1;
    // The added 1 keeps the level between 1 and kMaxLevel.
    record.level = 1 + progress.Count(game::kMaxLevel - 1);
    record.rebirth = progress.Count(kMostRebirths);
    record.bossClearNum = progress.Count(kMostRaidsWon);
    for (const auto& quest : record.questList) quest->num = progress.Count(kMostDeeds);
    record.pvpRating = progress.UpTo(game::kTopRating);
    record.pvpSeasonSitIn = progress.Has();
    // Matches the month in which the game starts.
    record.pvpSeasonMonth = kFirstDay.month;
    for (float* wait : {&record.eventPdTime, &record.bossWaitTime, &record.pvpWaitTime, &record.princessWaitTime,
                        &record.dungeonWaitTime}) {
        *wait = progress.Wait();
    }
}

PlayerFields VeteranFields(Progress progress) {
    PlayerFields record = game::NewPlayerFields();
    GiveHistory(record, progress);
    GiveEquipment(record, progress);
    GiveStocks(record, progress);
    // Has to follow GiveStocks, which fills the dragon list that the choice of a pet reads.
    GiveCompany(record, progress);
    return record;
}

}  // namespace

Start StartFor(std::uint64_t seed) {
    // The monkey seeds its own dice with the plain seed; the complement gives the start a
    // different sequence.
    Dice dice(~seed);
    // Neighbouring seeds get different kinds: 0 is new, 1 middling, 2 capped, and 3 new again.
    const std::size_t kind = seed % kRecordNames.size();
    PlayerFields record = kind == 0 ? game::NewPlayerFields() : VeteranFields({dice, kind == 2});
    record.initPhoneLanguage = true;
    record.initPhoneLanguageType = dice.Between(0, game::kLanguageCount - 1);

    playtest::Options options{
        .seed = seed, .size = dice.Pick(kScreens), .date = kFirstDay, .flavour = dice.Pick(kFlavours)};
    // The entries point at the record's values, so each is copied out under its key while the
    // record is still alive.
    for (const game::RecordEntry& entry : game::EntriesOf(record)) {
        std::visit([&](const auto* value) { options.set.emplace(entry.key, *value); }, entry.value);
    }
    return {options, fmt::format("{} record, {}, {}x{}, {}", kRecordNames.at(kind),
                                 kLanguageNames.at(record.initPhoneLanguageType), options.size.x, options.size.y,
                                 options.flavour)};
}

}  // namespace monkey
