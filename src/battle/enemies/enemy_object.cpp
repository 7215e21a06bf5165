/*
 * Gives an enemy its kind from its name, draws its hit points, walks it to the left and moves it
 * when it is blown back or shaken. OnCreate settles the kind and the resting place, then
 * InitMoveEnemy starts the walk if there is both a gauge and a table row. Walk, blow and shakes
 * all write the same object position. StopObject holds back only the walk, through mMoveAble, and
 * Shake keeps the shakes from overlapping.
 */
#include "battle/enemies/enemy_object.h"

#include <algorithm>
#include <array>

#include "battle/stage_calls.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"

namespace game {
namespace {

constexpr std::array<std::string_view, kDollCount> kDollNames = {"TrainingDoll1", "TrainingDoll2", "TrainingDoll3",
                                                                 "TrainingDoll4"};
constexpr std::array<std::string_view, 5> kBossNames = {EnemyName::SubBoss, EnemyName::MainBoss, EnemyName::Dragon1,
                                                        EnemyName::Dragon2, EnemyName::Dragon3};

constexpr float kRunSpeedShare = 0.5f;
constexpr int kMainBossRow = 9;
constexpr int kFirstDragonRow = 10;
// What each cleared boss raid adds to the hit points.
constexpr float kMainBossGrowth = 1.2f;
constexpr float kDragonGrowth = 1.3f;
constexpr float kVariedMonsterGrowth = 1.1f;
constexpr float kPlainMonsterGrowth = 1.15f;

constexpr float kBlowDistance = 3.4f;
constexpr float kBlowHeight = 0.21f;
constexpr float kBlowSeconds = 0.8f;

template <class Names>
bool IsAmong(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The factor rises with the number of clears: three clears at a growth of 1.2 give 3.6, and none
// give 1. Without bossBattleBagic it counts as one clear, so the factor is the growth itself.
float Grown(float growth) {
    const int clears = Hub().bossBattleBagic ? Record().bossClearNum : 1;
    return clears < 1 ? 1 : static_cast<float>(clears) * growth;
}

// Rows 9 and 10 have fixed hit points: a base of 1000, an hpBest of 2 and two clears make about
// 5200 for row 10 (1000 * 2 * 2.6). Any other row is left to chance, between a figure that ignores
// the row and one drawn from its hpMin to hpMax.
std::int64_t DrawHitPoints(const BossBattleData::Attribute& row) {
    const auto base = static_cast<float>(Hub().GetMonsterHPAmount());
    if (row.key == kMainBossRow) return ToInt64(base * row.hpBest * Grown(kMainBossGrowth));
    if (row.key == kFirstDragonRow) return ToInt64(base * row.hpBest * Grown(kDragonGrowth));
    if (Random::Range(0, 2) == 0) return ToInt64(base * Grown(kPlainMonsterGrowth));
    return ToInt64(base * (Grown(kVariedMonsterGrowth) * Random::Range(row.hpMin, row.hpMax)));
}

/// Lets a frame's worth of a shake's strength fade. False while play is paused, when a shake stands still.
bool Weaken(float& strength, float power) {
    // The loss is proportional to the starting power, so strong and weak shakes end together: 0.4
    // is down to 0.3 after a quarter of a second.
    strength -= power * Time::Delta();
    return Time::Delta() > 0;
}

}  // namespace

EnemyObject::Kind EnemyObject::KindNamed(std::string_view name) {
    if (name == EnemyName::Monster || IsAmong(kBossNames, name)) return Kind::Fighting;
    if (name == EnemyName::Wall || name == EnemyName::GoldWall) return Kind::Wall;
    if (name == EnemyName::Treasure) return Kind::Treasure;
    return IsAmong(kDollNames, name) ? Kind::Doll : Kind::None;
}

void EnemyObject::OnCreate() {
    // Must come first, as it finds the mSound that is used below.
    FSMBase::OnCreate();
    mKind = KindNamed(objectName);
    mStandardPos = object().Position();
    if (IsAmong(kBossNames, objectName)) mSound->PlaySound();
    if (mKind == Kind::Treasure) mSoundPool.Fill(*mSound);
    InitMoveEnemy();
}

void EnemyObject::OnContact(Object& other) {
    // The duel opponent has a tag of its own, so touching it does not count.
    if (other.tag() != Tag::Player) return;
    Log::Info("보스 배틀 충돌");
    StageCalls::EnemyReachedHero();
}

void EnemyObject::InitMoveEnemy() {
    if (!hpGuage || !data) return;
    mRunSpeed = Random::Range(data->runMin, data->runMax) * kRunSpeedShare;
    SetHP(DrawHitPoints(*data));
    mDamageFontManager = FindWithTag(Tag::DamageFontManager);
    Start(&EnemyObject::MoveMonster);
}

Routine EnemyObject::MoveMonster() {
    mMoveAble = true;
    // The routine ends with play instead of waiting, so StartMove alone cannot bring the walk back
    // after that.
    while (Hub().gamePlaying) {
        co_await NextFrame();
        if (mMoveAble) object().Move({-mRunSpeed * Time::Delta(), 0, 0});
    }
}

void EnemyObject::SetHP(std::int64_t hp) {
    if (hpGuage) mCurrentHp = mBaseHP = hp;
}

void EnemyObject::SetAddPerHP(float hpPer) {
    // Counts from the full hit points, not from those left: with 400 of 1000 left, a share of 0.5
    // gives 1500 of 1500. A second call builds on that and gives 2250.
    SetHP(SaturatingAdd(mBaseHP, Scaled(mBaseHP, hpPer)));
}

void EnemyObject::StopObject(float stopTime) {
    mMoveAble = false;
    // Drops the restart of an earlier stop, which would otherwise cut this one short: with stops
    // of 2 seconds at 0 and at 1, it walks again at 3, not at 2.
    Cancel(&EnemyObject::StartMove);
    After(stopTime, &EnemyObject::StartMove);
}

void EnemyObject::Blow() {
    // Caught again in mid-air, it must still come down where it walked, or it would rise above the shots.
    if (mBlow) {
        mBlow->Cancel();
        object().SetY(mBlownFromY);
    }
    mBlownFromY = object().Position().y;
    const Vec3 landing = object().Position() + Vec3(kBlowDistance * object().Right().x, 0, 0);
    mBlow = Tween::Jump(object(), landing, kBlowHeight, 1, kBlowSeconds, Ease::OutQuint);
}

void EnemyObject::SetInitYPos(float pos) {
    // Takes the present x and z as well, so the object should already stand where its sideways
    // shakes are to end.
    mStandardPos = object().Position();
    mStandardPos.y = pos;
}

void EnemyObject::Shake(Routine shake) {
    // Two shakes at once would overwrite each other's position in every frame.
    Stop(mShakeCorutine);
    mShakeCorutine = Start(std::move(shake));
}

Routine EnemyObject::ShakeXpos(float power) {
    float strength = power;
    while (strength > 0 && Hub().gamePlaying) {
        co_await NextFrame();
        // Measured from the resting place and not from the last position, so the random offsets do
        // not add up to a drift.
        if (Weaken(strength, power)) object().SetX(mStandardPos.x + Random::InsideUnitCircle().x * strength);
    }
    // The last offset was random, so the object is put back exactly, also when play ends in the
    // middle of a shake.
    object().SetPosition(mStandardPos);
}

Routine EnemyObject::ShakeYpos(float power) {
    const float restHeight = object().Position().y;
    float strength = power;
    while (strength > 0 && Hub().gamePlaying) {
        co_await NextFrame();
        if (Weaken(strength, power)) object().SetY(restHeight + Random::InsideUnitCircle().y * strength);
    }
    object().SetY(restHeight);
}

Routine EnemyObject::ShakeXYpos(float power) {
    float strength = power;
    while (strength > 0 && Hub().gamePlaying && StageCalls::IsWallInPlace()) {
        co_await NextFrame();
        if (!Weaken(strength, power)) continue;
        object().SetX(mStandardPos.x + Random::InsideUnitCircle().x * strength);
        object().SetY(mStandardPos.y + Random::InsideUnitCircle().y * strength);
    }
    // Asked again because the loop also ends when the wall goes; the object then stays where it
    // is.
    if (StageCalls::IsWallInPlace()) object().SetPosition(mStandardPos);
}

}  // namespace game
