/*
 * Launches a shot at a random angle, then steers it against that angle each frame, so that its
 * path bends over. Init must come first: it sets the angle, the critical flag and the life span,
 * and starts the Shoot routine. A contact hurts a fighter, shows a spark and either ends the shot
 * or, on a monster or boss, tallies gold and lets it fly on briefly.
 */
#include "battle/bullets/bullet.h"

#include "battle/fighters/fsm_base.h"
#include "battle/fighters/hits.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"
#include "engine/contacts/trigger.h"

namespace game {
namespace {

struct Flight {
    float minDegrees;
    float maxDegrees;
    /// Where it starts, from the muzzle.
    float ahead;
    float above;
    /// The larger, the wider its turn.
    float inertia;
};

constexpr Flight kStraight{-20, 20, 0.57f, 0.6f, 7.5f};
constexpr Flight kCurve{45, 75, 0.38f, 0.58f, 10};
constexpr Flight kGround{-20, 20, 0.57f, -0.35f, 7.5f};
constexpr float kSteering = -1.7f;

constexpr float kLifeSeconds = 1.175f;
/// How long it flies on after touching a monster or a boss.
constexpr float kPiercingSeconds = 0.2f;

// In per cent.
constexpr float kBaseCriticalChance = 0.5f;
constexpr float kCriticalChancePerLevel = 0.2f;
constexpr float kAmuletCriticalChance = 5;

const Flight& FlightOf(BulletType type) {
    if (type == BulletType::Curve) return kCurve;
    return type == BulletType::Ground ? kGround : kStraight;
}

float CriticalChance() {
    // Level 10 gives 0.2 * 10 + 0.5 = 2.5 per cent, and 7.5 with the amulet.
    return kCriticalChancePerLevel * static_cast<float>(Record().dirtyDance) + kBaseCriticalChance +
           (HasRelic(RelicId::Amulet) ? kAmuletCriticalChance : 0);
}

bool IsMonsterOrBoss(std::string_view tag) {
    return tag == Tag::Monster || tag == Tag::SubBoss || tag == Tag::MainBoss;
}

}  // namespace

void Bullet::Init(bool playerCtrl) {
    GetObjectCircleCollider()->projectile = true;
    InitBullet();
    object().DestroyAfter(kLifeSeconds);

    const bool fever = Hub().feverOn;
    // In a fever the player's own shots are critical without a roll; the opponent's must still
    // roll. Critical shots keep the ordinary sound meanwhile.
    mCriticalDmg = (playerCtrl && fever) || RollPercent() < CriticalChance();
    if (mCriticalDmg) object().SetScale(object().Scale() * 2.f);
    (mCriticalDmg && !fever ? criticalSound : shotSound)->PlaySound();
    Start(&Bullet::Shoot);
}

void Bullet::InitBullet() {
    const Flight& flight = FlightOf(bulletType);
    mDegree = Random::Range(flight.minDegrees, flight.maxDegrees);
    // The offset is applied before the turn, so it follows the way the shot faced when made and
    // not the drawn angle.
    object().Move({flight.ahead * object().Right().x, flight.above, 0});
    object().Rotate({0, 0, mDegree});
}

Ref<CircleTrigger> Bullet::GetObjectCircleCollider() const {
    return object().Find<CircleTrigger>();
}

Routine Bullet::Shoot() {
    while (true) {
        co_await NextFrame();
        if (Time::Delta() > 0) Fly(Time::Delta());
    }
}

// A straight shot at speed 10 that began at 20 degrees turns by 20 * (10 / 7.5) * -1.7, about -45
// degrees a second, so it levels out in under half a second and then dips.
void Bullet::Fly(float seconds) {
    // The spin is taken back before each step, so it never bends the path.
    const float steering = seconds * mDegree * (speed / FlightOf(bulletType).inertia) * kSteering;
    object().Rotate({0, 0, steering - mSelfRotation});
    object().Move(object().Right() * (speed * seconds));
    if (bulletType != BulletType::Curve) return;

    mlocalRotate += localRotatePower * seconds;
    mSelfRotation = object().LocalRotation().z - mlocalRotate;
    object().Rotate({0, 0, mSelfRotation});
}

void Bullet::OnContact(Object& other) {
    const std::string& tag = other.tag();
    if (!IsEnemyTag(tag) && !IsHeroTag(tag)) return;
    if (const Ref<FSMBase> fighter = other.Find<FSMBase>()) fighter->Damage(true, mCriticalDmg);

    const Vec3 impact(other.Position().x - object().Right().x, object().Position().y, 0);
    Instantiate(Hub().GetParticleObject(mCriticalDmg ? EffectName::critical : EffectName::damage), impact);

    if (!IsMonsterOrBoss(tag)) return object().Destroy();
    TallyGold();
    object().DestroyAfter(kPiercingSeconds);
}

void Bullet::TallyGold() const {
    DataManager& hub = Hub();
    const std::int64_t gold = SaturatingAdd(hub.GetDamageAmount(), TapGold());
    // Damage 100 and tap gold 20 give 480 on a critical hit with the blue potion: 120 * 2 * 2.
    const int factor = TwiceIf(mCriticalDmg) * TwiceIf(hub.useBluePotion);
    Increase(hub.bossBattleGetGold, SaturatingMultiply(gold, factor));
}

}  // namespace game
