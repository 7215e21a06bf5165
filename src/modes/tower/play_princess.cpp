/*
 * Builds a tower of 99 hidden walls at the start, then keeps the lowest three that are left in
 * view. Hits go to the wall at mFloorCount; breaking it moves that index up and brings the next
 * walls down. The run ends with the last wall or with the time, and the hub's gamePlaying flag
 * then stops further hits and a second outcome.
 */
#include "modes/tower/play_princess.h"

#include <algorithm>

#include "battle/enemies/enemy_object.h"
#include "battle/fighters/hits.h"
#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"
#include "core/sound/sound_play.h"
#include "modes/common/cooldown.h"
#include "modes/tower/princess_clear_pop_up_window.h"

namespace game {
namespace {

constexpr float kTowerCooldown = 600;
constexpr int kRunSeconds = 99;
constexpr float kCriticalPercent = 0.5f;
/// The template whose walls, like the top floor, have twice the hit points.
constexpr int kSturdyWall = 3;
constexpr int kFloorsInView = 3;
constexpr float kDropSeconds = 0.1f;

/// How a floor stands while a number of others are left below it.
struct Storey {
    float height;
    float scale;
    int sortingOrder;
};

// Higher floors are smaller and sorted further back: 0 below gives height -0.7, scale 1.4 and
// order -5, while 2 below gives 6.3, 1.2 and -7.
Storey StoreyAbove(int floorsBelow) {
    const auto level = static_cast<float>(floorsBelow);
    return {3.5f * level - 0.7f, 1.4f - 0.1f * level, -5 - floorsBelow};
}

std::int64_t DrawHitPoints(int floor) {
    // Needs a row for each floor from 0 to 97; the top floor draws none of its own.
    const PrincessData::Attribute row = *Hub().GetPrincessData(floor);
    const float factor =
        Hub().hardPrincess ? Random::Range(row.eventMin, row.eventMax) : Random::Range(row.min, row.max);
    return Scaled(Hub().GetWallHPAmount(), factor);
}

}  // namespace

void PlayPrincess::OnCreate() {
    DataManager& hub = Hub();
    hub.SetStageType(StageCurrent::PlayPrincess);
    hub.princessPlay = hub.gamePlaying = true;
    // The result window pays from this tally, so it has to start the run at zero.
    hub.goldWall = 0;
    StartCooldown(Record().princessWaitTime, kTowerCooldown);
    if (Record().princessPopupWindow == 0) princessPopUpWindow->Show();
    Init();
    Start(TimeCount(kRunSeconds));
}

void PlayPrincess::OnHide() {
    // The result window reads hardPrincess as it opens and again when its video pays, so the flag
    // must last until then.
    Hub().princessPlay = Hub().hardPrincess = false;
}

void PlayPrincess::Init() {
    mSoundPool.Fill(*hitSound);
    // Outlives the loop because the top floor takes twice the draw of the floor below it, before
    // any doubling for that floor's own wall.
    std::int64_t hp = 0;
    for (int floor = 0; floor < kFloorCount - 1; ++floor) {
        hp = DrawHitPoints(floor);
        const int wall = Random::Range(0, static_cast<int>(objectList.size()));
        AddFloor(objectList.at(wall), SaturatingMultiply(hp, TwiceIf(wall == kSturdyWall)));
    }
    AddFloor(objectList.back(), SaturatingMultiply(hp, 2));
    mEnemyList.back()->princess->Show();
    ViewWall();
}

// The size of the list, before the new floor joins it, is the number of floors below. From the
// fourth floor on, all wait at 3.5 * 3 - 0.7 = 9.8.
void PlayPrincess::AddFloor(const Template& wall, std::int64_t hp) {
    // The first floors are in place at once, since the help window may hold time still. The rest wait just above them.
    const Storey storey = StoreyAbove(std::min(static_cast<int>(mEnemyList.size()), kFloorsInView));
    Object& floor = Instantiate(wall, object(), Vec3(0, storey.height, 0));
    floor.Hide();
    floor.SetScale(storey.scale);
    const Ref<EnemyObject> enemy = mEnemyList.emplace_back(floor.Find<EnemyObject>());
    enemy->hpGuage = floorhpGuage;
    enemy->SetHP(hp);
}

void PlayPrincess::ViewWall() {
    const int floorsLeft = kFloorCount - mFloorCount;
    floorText->Set(fmt::format("{}F", floorsLeft));
    // Stops at the top: with 97 walls broken, two are left, and only indices 97 and 98 are used.
    for (int below = 0; below < std::min(floorsLeft, kFloorsInView); ++below) {
        const Storey storey = StoreyAbove(below);
        EnemyObject& wall = *mEnemyList.at(mFloorCount + below);
        wall.object().Show();
        wall.object().Find<SortingGroup>()->sortingOrder = storey.sortingOrder;
        Tween::MoveY(wall.object(), storey.height, kDropSeconds);
        Tween::Scale(wall.object(), storey.scale, kDropSeconds);
        // The height it is dropping to, since the tween has yet to bring it there.
        wall.SetInitYPos(storey.height);
    }
    After(kDropSeconds, &PlayPrincess::ComplatePos);
}

void PlayPrincess::Damage(std::optional<float> perDmg) {
    // Also guards the index below: once the last wall is broken, mFloorCount is 99, one past the
    // end of the list.
    if (!Hub().gamePlaying) return;
    Log::Info("벽 데미지");
    mSoundPool.PlayNext();
    const bool critical = Hub().feverOn || RollPercent() < kCriticalPercent;
    EnemyObject& wall = *mEnemyList.at(mFloorCount);
    if (perDmg ? wall.Damage(false, critical, *perDmg, false) : wall.Damage(false, critical)) OnFloorBroken();
}

void PlayPrincess::OnFloorBroken() {
    boomSound->PlaySound();
    if (++mFloorCount == kFloorCount) {
        floorhpGuage->SetFill(0);
        Win();
    } else {
        // The next wall takes over the shared gauge, so it is filled again.
        floorhpGuage->SetFill(1);
        ViewWall();
    }
}

void PlayPrincess::Win() {
    if (!Hub().gamePlaying) return;
    Log::Info("공주 구출 성공");
    // Cleared before the window opens, so a timer that runs out later finds the run over and Lose
    // does nothing.
    Hub().gamePlaying = false;
    princessClearPopUpWindow->Win();
    AdvanceQuests(Quests::TowerWins);
    Increase(Record().princessWinNum);
    ServiceCalls::PostAchievement(GPGSIds::achievement_successful_rescue_princess);
}

void PlayPrincess::Lose() {
    if (!Hub().gamePlaying) return;
    Log::Info("공주 구출 실패");
    Hub().gamePlaying = false;
    princessClearPopUpWindow->Lose();
}

}  // namespace game
