/*
 * Runs heroes through their enemies and home again, striking on touch only while mAttack is set.
 * Each SelfAttack sets it for the way out, clears it for the way back, and finishes with ComeHome,
 * whose return to Idle makes the next attack possible.
 */
#include "battle/heroes/dashers.h"

#include "battle/fighters/hits.h"

namespace game {
namespace {

constexpr float kDashSpeed = 10;
constexpr float kOffScreen = 10;

}  // namespace

void Dasher::OnContact(Object& other) {
    if (!mAttack || !IsFoeOf(playerOwnership, other.tag())) return;
    if (!IsGuild()) {
        Strike(other, Power(), false);
    } else if (const Ref<FSMBase> target = other.Find<FSMBase>()) {
        // A duel hero ignores this form of damage.
        target->Damage(false, false, static_cast<std::uint64_t>(GuildDamage()), false);
    }
    ShowBlow(object(), other, SparkHeight(other));
}

void Dasher::ComeHome() {
    // The last step can overshoot, so the hero is put exactly on its place.
    object().SetPosition(mInitPos);
    SetState(CharacterState::Idle);
}

Routine Warrior::SelfAttack() {
    mAttack = true;
    co_await NextFrame();
    while (Advance() <= kFarEdge) {
        Step(kDashSpeed);
        co_await NextFrame();
    }
    mAttack = false;
    TurnRound(object());
    while (Advance() >= HomeAdvance()) {
        Step(kDashSpeed);
        co_await NextFrame();
    }
    TurnRound(object());
    ComeHome();
}

Routine Iman::SelfAttack() {
    mAttack = true;
    attackRazer->Show();
    co_await NextFrame();
    while (Advance() <= kOffScreen) {
        Step(kDashSpeed);
        co_await NextFrame();
    }
    mAttack = false;
    attackRazer->Hide();
    object().SetX(-kOffScreen * Side());
    // It reappears behind its place and comes home without turning, so Advance rises here, where
    // on the Warrior's way back it falls.
    while (Advance() < HomeAdvance()) {
        Step(kDashSpeed);
        co_await NextFrame();
    }
    ComeHome();
}

}  // namespace game
