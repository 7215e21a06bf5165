/*
 * Measures a dungeon run by comparing two snapshots of the record. OnCreate takes the first and
 * starts a 15-second clock, and OnTimeOver takes the second and hands the difference to the result
 * window. Haul can be asked at any time between.
 */
#include "modes/dungeon/play_derad.h"

#include <numeric>

#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"
#include "modes/common/cooldown.h"
#include "modes/dungeon/derad_clear_pop_up_window.h"

namespace game {
namespace {

constexpr float kDungeonCooldown = 1200;
constexpr int kRunSeconds = 15;
constexpr int kEntriesForAchievement = 500;

PlayDerad::Treasure Held() {
    const auto sum = [](const auto& list) { return std::accumulate(list.begin(), list.end(), std::int64_t{0}); };
    return {Record().derad, sum(Record().itemSoulStoneList), sum(Record().relicList)};
}

// The count stops at 500. From then on an entry posts the achievement instead of counting, which
// the 501st is the first to do.
void CountEntry() {
    if (Record().dungeonAdmitNum == kEntriesForAchievement) {
        ServiceCalls::PostAchievement(GPGSIds::achievement_500_underground_dungeons);
    } else {
        Increase(Record().dungeonAdmitNum);
    }
}

}  // namespace

void PlayDerad::OnCreate() {
    Hub().SetStageType(StageCurrent::PlayDerad);
    mHeldAtStart = Held();
    Hub().gamePlaying = true;
    StartCooldown(Record().dungeonWaitTime, kDungeonCooldown);
    if (Record().deradPopupWindow == 0) DeradPopUpWindow->Show();
    Start(TimeCount(kRunSeconds));
    CountEntry();
}

PlayDerad::Treasure PlayDerad::Haul() const {
    // Live while the run lasts, frozen once mHeldAtEnd is set: 100 Derad at the start and 130 at
    // the end stay a haul of 30, whatever the record gains later.
    const Treasure held = mHeldAtEnd.value_or(Held());
    return {held.derad - mHeldAtStart.derad, held.soulStones - mHeldAtStart.soulStones,
            held.relics - mHeldAtStart.relics};
}

void PlayDerad::OnTimeOver() {
    Hub().gamePlaying = false;
    mHeldAtEnd = Held();
    const Treasure haul = Haul();
    deradClearPopUpWindow->Init(haul.derad, haul.soulStones, haul.relics != 0);
    deradClearPopUpWindow->object().Show();
}

}  // namespace game
