/*
 * Gives the heroes who shoot from their places their attacks. BeginAttack, run as a hero leaves
 * the idle state, fires at once or starts a routine that goes on firing by itself. Shooter then
 * needs Attack to bring it back to idle, while Rambo replaces Idle with a firing loop and does not
 * use BeginAttack.
 */
#include "battle/heroes/shooters.h"

#include "battle/bullets/party_bullet.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kShotSeconds = 0.2f;
constexpr Vec2 kArrowStart{1, -0.12f};

constexpr int kVolleySize = 5;
constexpr float kVolleyRunUp = 10;
constexpr Box kVolleyScatter{{-3, -3}, {5, 2}};

constexpr int kRainBudget = 10;
constexpr int kLargestBurst = 3;
constexpr float kShortestLull = 0.25f;
constexpr float kLongestLull = 0.75f;
constexpr float kRainFrom = -5;
constexpr float kRainTo = 12;
constexpr float kRainHeight = 5;

constexpr float kRamboInterval = 0.5f;
constexpr Vec2 kRamboStart{1, -0.25f};

}  // namespace

Routine Shooter::Attack() {
    co_await NextFrame();
    co_await Seconds(kShotSeconds);
    SetState(CharacterState::Idle);
}

void Archer::BeginAttack() {
    ShootBullet(kArrowStart);
}

void Ninja::BeginAttack() {
    for (int i = 0; i < kVolleySize; ++i) {
        const float x = Random::Range(kVolleyScatter.min.x, kVolleyScatter.max.x);
        const float y = Random::Range(kVolleyScatter.min.y, kVolleyScatter.max.y);
        // On the player's side x runs from -3 - 10 = -13 to 5 - 10 = -5.
        ShootBullet({x - kVolleyRunUp * Side(), y});
    }
}

Routine Angel::BulletCol() {
    // A burst is 0 to 3 drops and the last is not cut short: with 1 left in the budget, a burst of
    // 3 makes 12 drops in all.
    for (int budget = kRainBudget; budget > 0;) {
        const float lull = Random::Range(kShortestLull, kLongestLull);
        co_await Seconds(lull);
        const int burst = Random::Range(0, kLargestBurst + 1);
        budget -= burst;
        for (int i = 0; i < burst; ++i) {
            Object& drop = ShootBullet({Random::Range(kRainFrom, kRainTo), kRainHeight}).object();
            // Turned round about its own slanting axis, it would fly upwards.
            if (!playerOwnership) drop.Rotate({0, 0, 2 * kRainDegrees});
        }
    }
}

Routine Rambo::Idle() {
    while (mState == CharacterState::Idle && Hub().gamePlaying) {
        // The wait comes first, so no shot falls at the moment it turns idle.
        co_await Seconds(kRamboInterval);
        ShootBullet(kRamboStart).ramboBullet = true;
        // Its idle animation begins with the recoil.
        SelectAni();
    }
}

}  // namespace game
