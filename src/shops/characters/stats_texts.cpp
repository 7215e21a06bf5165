/*
 * Turns the player's record into the lines of two stats displays. Both build gold, attack and auto
 * attack with the same helpers, so the figures agree for the same state. The smaller display
 * rewrites its figures every second in a routine, while the sheet is filled once per showing.
 * Labels and units are looked up by text id and joined to the numbers here.
 */
#include "shops/characters/stats_texts.h"

#include <algorithm>

#include "battle/enemies/drops.h"
#include "battle/fighters/hits.h"
#include "battle/training/play_main.h"
#include "core/hub/data_manager.h"
#include "core/numbers/number_text.h"
#include "shops/widgets/decimal_text.h"
#include "texts/characters.h"
#include "texts/common.h"

namespace game {
namespace {

// Rebirths beyond this number no longer raise the guild limit.
constexpr int kLastRebirthThatGrowsTheGuild = 15;

// The bonus is added before the boost multiplies, so it is boosted too: 100 with a bonus of 20 and
// a boost of 2 gives 240, not 220.
std::string Boosted(std::int64_t amount, std::int64_t bonus) {
    return AddingCommaToNumber(SaturatingMultiply(SaturatingAdd(amount, bonus), BoostOf(true)));
}

std::string GoldPerHit() {
    return Boosted(Hub().GetGoldAmount(), TapGold());
}

// The bonus depends on the damage, so one reading serves both and they cannot disagree.
std::string AttackPower() {
    const std::int64_t damage = Hub().GetDamageAmount();
    return Boosted(damage, WhetstoneBonus(damage));
}

// One more than the rebirths, doubled for the red potion and doubled again for the Scholar body: 3
// rebirths with both give (3 + 1) * 4 = 16.
int ExperiencePerAttack() {
    const int factor = TwiceIf(Hub().useRedPotion) * TwiceIf(Record().mountBody == BodyId::Scholar);
    return SaturatingMultiply(SaturatingAdd(Record().rebirth, 1), factor);
}

template <class Value>
std::string Line(int labelId, const Value& value) {
    return fmt::format("{} {}", Word(labelId), value);
}

/// A unit brings its own space where its language puts one between it and the number.
template <class Value>
std::string Line(int labelId, const Value& value, int unitId) {
    return Line(labelId, value) + Word(unitId);
}

std::string AutoAttackLine() {
    return Line(TextId::StatAutoAttack, FormatDecimal(PlayMain::SoonestDefaultAttack()));
}

// The three counts are printed as passed. Nothing here checks that wins and losses add up to the
// fights.
std::string BattleLine(int labelId, int fought, std::int64_t won, int lost) {
    return Line(labelId, AddingCommaToNumber(fought), TextId::StatBeforeWins) + AddingCommaToNumber(won) +
           Word(TextId::StatBeforeLosses) + AddingCommaToNumber(lost) + Word(TextId::StatAfterLosses);
}

}  // namespace

Routine CharacterStorePreviewText::updatePreview() {
    // The two labels stay the same, so they are set once, ahead of the endless loop.
    TabGetCoin->Set(Word(TextId::StatGold) + " ");
    TabAttackPower->Set(Word(TextId::StatAttack) + " ");
    while (true) {
        // The figures are written before the first wait, so they are right as soon as the display
        // starts.
        Name->Set(Line(TextId::StatLevel, Record().level));
        autoAttackTime->Set(AutoAttackLine());
        TabGetCoinNum->Set(GoldPerHit());
        TabAttackPowerNum->Set(AttackPower());
        co_await Seconds(1);
    }
}

void CharacterStorePreviewDetailText::OnShow() {
    ShowFigures();
    ShowCounters();
}

void CharacterStorePreviewDetailText::ShowFigures() const {
    Name->Set(Line(TextId::StatLevel, Record().level));
    autoAttackTime->Set(AutoAttackLine());
    TabGetForce->Set(Line(TextId::StatExperience, ExperiencePerAttack()));
    TabGetCoin->Set(Line(TextId::StatGold, GoldPerHit()));
    TabAttackPower->Set(Line(TextId::StatAttack, AttackPower()));
}

void CharacterStorePreviewDetailText::ShowCounters() const {
    const PlayerFields& record = Record();
    // Counts only entries equal to 1; an entry with another value adds nothing.
    const auto relics = std::count(record.relicList.begin(), record.relicList.end(), 1);
    // Widened before the addition, so the sum is made in 64 bits.
    const std::int64_t duelsWon = std::int64_t{record.pvPWinNum} + record.pvPGuildWinNum;
    // The result runs from 1 to 16: no rebirths give 1, and 20 rebirths are cut to 15 and give 16.
    const int guildLimit = std::clamp(record.rebirth, 0, kLastRebirthThatGrowsTheGuild) + 1;

    NumberOfPartyMembers->Set(
        Line(TextId::StatHires, AddingCommaToNumber(record.numberOfPartyMembers), TextId::StatHeroesUnit));
    IsangMangNum->Set(Line(TextId::StatRebirths, record.rebirth, TextId::StatRebirthsUnit));
    RellicNum->Set(Line(TextId::StatRelics, relics, TextId::AmountUnit));
    BossBattleNum->Set(
        BattleLine(TextId::StatBossBattles, record.bossBattleNum, record.bossBattlePWinNum, record.bossBattleLoseNum));
    PvPNum->Set(BattleLine(TextId::StatDuels, record.pvPNum, duelsWon, record.pvPLoseNum));
    PrincessNum->Set(Line(TextId::StatRescues, record.princessWinNum, TextId::StatRescuesUnit));
    GuildMemberLimitNumber->Set(Line(TextId::StatGuildLimit, guildLimit, TextId::StatHeroesUnit));
}

}  // namespace game
