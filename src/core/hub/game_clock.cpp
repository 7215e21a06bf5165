/*
 * Runs a clock that ticks each second for as long as its routine lives. A second lowers the waits
 * and pays the gifts of relics and pets, and every sixtieth also moves the minute quests and the
 * play time. The timers are float fields of the record, reached through member pointers, so the
 * tables decide what gets counted.
 */
#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"
#include "save/soul_stone_waits.h"

namespace game {
namespace {

using P = PlayerFields;
using Timer = float PlayerFields::*;

constexpr int kTicksPerMinute = 60;
constexpr int kSixHours = 360;

constexpr Timer kModeCooldowns[] = {&P::bossWaitTime, &P::pvpWaitTime, &P::princessWaitTime, &P::dungeonWaitTime};

/// What a relic or a pet brings every so many seconds.
struct Gift {
    // A RelicId in kRelicGifts but a PetId in kPetGifts, so each table needs its own test of who
    // gives.
    int giver;
    Timer timer;
    float period;
    void (*pay)();
};

void PayDerad() {
    Hub().AddGoldAndDerad(ItemKind::Derad, 1);
}

void PaySoulStone() {
    Hub().AddItem(ItemKind::SoulStone, Random::Range(0, kSoulStoneCount), 1);
}

constexpr Gift kRelicGifts[] = {
    {RelicId::Compass, &P::relic6WaitTime, 900, PaySoulStone},
    {RelicId::Gourd, &P::relic7WaitTime, 1800, [] { Hub().AddItem(ItemKind::Potion, PotionId::Green, 1); }},
    {RelicId::Scroll, &P::relic8WaitTime, 3600, [] { Increase(Record().exp, 100); }},
    {RelicId::Conch, &P::relic10WaitTime, 1800, [] { Hub().AddItem(ItemKind::Potion, PotionId::Blue, 1); }},
    {RelicId::Teapot, &P::relic13WaitTime, 1800, [] { Hub().AddItem(ItemKind::Potion, PotionId::Red, 1); }},
    {RelicId::Seed, &P::relic14WaitTime, 600, PayDerad},
    {RelicId::Goose, &P::relic15WaitTime, 3600, [] { Hub().AddGoldAndDerad(ItemKind::Gold, 10'000); }},
};

constexpr Gift kPetGifts[] = {
    {PetId::CrystalWhelp, &P::pet3WaitTime, 1200, PayDerad},
    {PetId::CrystalDrake, &P::pet7WaitTime, 600, PayDerad},
    {PetId::CrystalElder, &P::pet11WaitTime, 300, PayDerad},
};

void CountDown(Timer timer) {
    float& seconds = Record().*timer;
    // A wait of 0.5 ends at -0.5, so a finished one is 0 or below, not exactly 0.
    if (seconds > 0) seconds -= 1;
}

void CountTowards(const Gift& gift) {
    float& seconds = Record().*gift.timer;
    if (seconds > 0) {
        seconds -= 1;
        return;
    }
    // Restarted before paying, so that a payment that throws is not repeated a second later. A
    // period of 600 takes 600 ticks to reach 0 and pays on the next one.
    seconds = gift.period;
    gift.pay();
}

void CountSecond() {
    for (const Timer wait : kSoulStoneWaits) CountDown(wait);
    // These cooldowns stand still outside PlayMain, while the soul stone waits above run in every
    // stage.
    if (Hub().GetStageType() == StageCurrent::PlayMain) {
        for (const Timer cooldown : kModeCooldowns) CountDown(cooldown);
    }
    for (const Gift& gift : kRelicGifts) {
        if (HasRelic(gift.giver)) CountTowards(gift);
    }
    for (const Gift& gift : kPetGifts) {
        if (Record().petDragonNum == gift.giver) CountTowards(gift);
    }
}

void CountMinute() {
    AdvanceQuests(Quests::Minutes);
    // The count stops at 361, and each later minute posts the achievement again.
    if (Record().playTime <= kSixHours) {
        ++Record().playTime;
    } else {
        ServiceCalls::PostAchievement(GPGSIds::achievement_6_hours_of_warrior_training);
    }
}

}  // namespace

Routine DataManager::TimeCount() {
    while (true) {
        for (int tick = 0; tick < kTicksPerMinute; ++tick) {
            co_await RealSeconds(1);
            // A display that fails must not stop the clock.
            Attempt("the game clock", CountSecond);
        }
        // Guarded apart from the seconds, so a second that failed still counts towards its minute.
        Attempt("the game clock", CountMinute);
    }
}

}  // namespace game
