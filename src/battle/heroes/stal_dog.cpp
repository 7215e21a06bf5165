/*
 * Cycles the dog through running, barking and digging. Idle draws the next state and the length of
 * the run at its start, then moves the dog frame by frame until the timer of EndStayAfter ends the
 * run; Attack and Move lead back to Idle. The idle sound has an endless routine of its own,
 * started on creation, that ignores the state.
 */
#include "battle/heroes/stal_dog.h"

#include <cmath>

#include "battle/bullets/party_bullet.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"

namespace game {
namespace {

constexpr float kRunSpeed = 8;
/// Just inside the edge, so that it does not turn twice.
constexpr float kTurningPoint = 6.9f;
constexpr float kBarkSeconds = 0.4f;
constexpr float kDigSeconds = 2.5f;
constexpr float kWiggleSeconds = 0.05f;
constexpr float kWiggleDegrees = 15;
constexpr float kShortestSilence = 10;
constexpr float kLongestSilence = 20;
constexpr float kTalkSeconds = 1.25f;

}  // namespace

void StalDog::OnCreate() {
    PartyHero::OnCreate();
    Start(StalIdleSound());
}

void StalDog::Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) {
    PartyHero::Init(pos, kind, ownedByPlayer);
    // Read after the base has mirrored the opponent's dog, so that it holds the heading for its
    // shots.
    mInitRot = object().WorldRotation();
}

void StalDog::SelectAni() {
    if (mState == CharacterState::Move) return ShowAni(findObject);
    PartyHero::SelectAni();
}

CharacterState StalDog::DrawNextState() const {
    // With runPer 0.5 and attackPer 0.3, a roll of 0.4 runs again, 0.6 barks and 0.9 digs. Digging
    // gets what the other two leave of 1.
    const float roll = Random::Range(0.f, 1.f);
    if (roll < mDataGuild.runPer) return CharacterState::Idle;
    return roll < mDataGuild.runPer + mDataGuild.attackPer ? CharacterState::Attack : CharacterState::Move;
}

void StalDog::EndStayAfter(float seconds, CharacterState next) {
    After(seconds, [this, next] {
        SetState(next);
        // When one run follows another the state stays Idle, so only this flag can end the old
        // loop.
        mStaying = false;
    });
}

Routine StalDog::Idle() {
    mStaying = true;
    // After play has stopped no timer is set, and the dog simply keeps running.
    if (Hub().gamePlaying) {
        const CharacterState next = DrawNextState();
        EndStayAfter(Random::Range(mDataGuild.runMin, mDataGuild.runMax), next);
    }
    while (mState == CharacterState::Idle && mStaying) {
        co_await NextFrame();
        Run();
    }
}

void StalDog::Run() const {
    const float x = object().Position().x;
    if (std::abs(x) > kFarEdge) {
        TurnRound(object());
        // copysign keeps the side: at x = -7.2 it turns and is put at -6.9.
        object().SetX(std::copysign(kTurningPoint, x));
    }
    Step(kRunSpeed);
}

Routine StalDog::Attack() {
    // It may be running away from the enemy, so it faces them for the shot and takes up its old
    // heading afterwards.
    const Rotation heading = object().WorldRotation();
    object().SetRotation(mInitRot);
    attackSound->PlaySound();
    // The shot must not follow the dog when it runs on.
    ShootBullet().object().SetParent(*object().parent());
    co_await Seconds(kBarkSeconds);
    object().SetRotation(heading);
    SetState(CharacterState::Idle);
}

Routine StalDog::Move() {
    mStaying = true;
    EndStayAfter(kDigSeconds, CharacterState::Idle);
    // The tilts go -15, +15, -15 and so on. An odd number of them leaves the dog aslant, which
    // restoring the heading undoes.
    const Rotation heading = object().WorldRotation();
    for (bool tilted = false; mState == CharacterState::Move && mStaying; tilted = !tilted) {
        co_await Seconds(kWiggleSeconds);
        object().Rotate({0, 0, tilted ? kWiggleDegrees : -kWiggleDegrees});
    }
    // The opponent's dog digs for the player too.
    BringDerad(mDataGuild.soulStone);
    object().SetRotation(heading);
    SetState(CharacterState::Idle);
}

Routine StalDog::StalIdleSound() {
    while (true) {
        const float silence = Random::Range(kShortestSilence, kLongestSilence);
        co_await Seconds(silence);
        idleSound->PlaySound();
        talkObject->Show();
        co_await Seconds(kTalkSeconds);
        talkObject->Hide();
    }
}

}  // namespace game
