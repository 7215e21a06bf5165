/*
 * Resolves a hit on an enemy. The Damage overloads, for a full hit, a share and a flat amount,
 * branch on the enemy's kind: treasures and dolls pay out and lose no hit points, while walls and
 * fighters go through LoseHitPoints and, once that reports death, Perish. They return true only
 * when the hit killed. For them an object that is hidden or already due to be destroyed counts as
 * Kind::None, and nothing happens.
 */
#include <algorithm>

#include "battle/enemies/drops.h"
#include "battle/enemies/enemy_object.h"
#include "battle/enemies/wall_parts.h"
#include "battle/fighters/hits.h"
#include "battle/player/player.h"
#include "battle/stage_calls.h"
#include "battle/training/play_main.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

// Where pickups and numbers appear, from the enemy's origin.
constexpr Vec3 kDollSpot{-0.5f, 4.64f, 0};
constexpr Vec3 kEnemySpot{-0.5f, 1.72f, 0};
constexpr Vec3 kGoldWallSpot{0, -0.25f, 0};
constexpr Vec3 kDragonBlastSpot{-0.44f, 0, 0};
constexpr float kGoldWallNumberScale = 2.5f;
constexpr int kMostDamageNumbers = 20;

constexpr float kFullHitShake = 0.12f;
constexpr float kLightShake = 0.1f;
constexpr float kShareQuake = 0.4f;
constexpr float kFlatQuake = 0.2f;

/// The first crack shows once a wall has lost this much, in per cent, and each further one after another step.
constexpr float kFirstCrack = 10;
// With five cracks the marks are 10, 30, 50, 70 and 90 per cent lost.
constexpr float kCrackStep = 20;
constexpr int kCrackCount = 5;
constexpr Vec2 kWallSparkReach{4.82f, 2};

/// 0 for anything but a dragon.
int EggsOf(std::string_view name) {
    if (name == EnemyName::Dragon1) return 10;
    if (name == EnemyName::Dragon2) return 15;
    return name == EnemyName::Dragon3 ? 20 : 0;
}

std::int64_t FullHitOnMonster(bool playerBullet, bool critical) {
    const std::int64_t damage = Hub().GetDamageAmount();
    // A critical hit doubles only what the relic adds.
    const std::int64_t bonus = WhetstoneBonus(damage) * TwiceIf(critical);
    // Damage 100 with a relic bonus of 20 comes to (100 + 40) * 2 = 280 on a critical own shot
    // with the blue potion.
    return SaturatingMultiply(SaturatingAdd(damage, bonus), BoostOf(playerBullet));
}

std::int64_t BoostedOnWall(std::int64_t damage, bool playerBullet, bool critical) {
    // Walls answer to the green potion here, not the blue: 100 becomes 400 on a critical own shot
    // while it runs.
    const int factor = TwiceIf(critical) * TwiceIf(playerBullet && Hub().useGreenPotion);
    return SaturatingMultiply(damage, factor);
}

void CountHitOnDoll() {
    Hub().player->playMain->SetAttackDoll();
}

}  // namespace

EnemyObject::Kind EnemyObject::KindToHit() const {
    return object().IsShown() && !object().IsDoomed() ? mKind : Kind::None;
}

bool EnemyObject::Damage(bool playerBullet, bool critical) {
    switch (KindToHit()) {
        case Kind::Treasure: HitTreasure(); break;
        case Kind::Doll:
            HitDoll(kFullHitShake);
            DropFromDoll(RollPercent(), playerBullet, critical, object().Position() + kDollSpot);
            CountHitOnDoll();
            break;
        // The gold comes first, since SetWallDamage may destroy the wall.
        case Kind::Wall: HitWall(playerBullet, critical, std::nullopt); return SetWallDamage(playerBullet, critical);
        case Kind::Fighting: return HurtMonster(FullHitOnMonster(playerBullet, critical));
        case Kind::None: break;
    }
    return false;
}

bool EnemyObject::Damage(bool playerBullet, bool critical, float dmgPerCent, bool yShake) {
    switch (KindToHit()) {
        case Kind::Treasure: HitTreasure(); break;
        case Kind::Doll: DropDollGold(Scaled(Hub().GetGoldAmount(), dmgPerCent)); break;
        case Kind::Wall:
            HitWall(playerBullet, critical, dmgPerCent);
            return SetWallDamage(playerBullet, dmgPerCent, critical);
        case Kind::Fighting:
            if (yShake) Shake(ShakeYpos(kShareQuake));
            // On a fighter the share is taken of the plain damage; critical and playerBullet don't
            // change it.
            return HurtMonster(Scaled(Hub().GetDamageAmount(), dmgPerCent));
        case Kind::None: break;
    }
    return false;
}

bool EnemyObject::Damage(bool /*playerBullet*/, bool critical, std::int64_t amount, bool yShake) {
    const std::int64_t total = SaturatingMultiply(amount, TwiceIf(critical));
    const Kind kind = KindToHit();
    if (kind == Kind::Doll) DropDollGold(total);
    // A flat amount pays on a doll and hurts a fighter; treasures and walls ignore it.
    if (kind != Kind::Fighting) return false;
    if (yShake) Shake(ShakeYpos(kFlatQuake));
    return HurtMonster(total);
}

bool EnemyObject::Damage(bool playerBullet, bool critical, std::uint64_t amount, bool yShake) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // Larger amounts are clamped, because a plain cast would turn them negative and the hit would
    // heal.
    return Damage(playerBullet, critical, static_cast<std::int64_t>(std::min(amount, kLargest)), yShake);
}

bool EnemyObject::DamageBoss(bool playerBullet, bool critical, float dmgPerCent) {
    if (object().IsDoomed()) return false;
    const int factor = TwiceIf(critical) * BoostOf(playerBullet);
    // Measured on the hit points left, so the same blow takes less each time; critical and boosts
    // can raise it eightfold.
    const std::int64_t damage = SaturatingMultiply(Scaled(mCurrentHp, dmgPerCent), factor);
    ShowNumber(BillBoardName::Attack, damage, object().Position() + kEnemySpot);
    SetMonsterDamage(damage);
    Log::Info("보스 몬스터");
    return false;
}

void EnemyObject::HitTreasure() {
    // A shot that lands after the run has ended finds the chest shut: the result has already told the haul.
    if (!Hub().gamePlaying) return;
    mSoundPool.PlayNext();
    Shake(ShakeXpos(kFullHitShake));
    if (onHit) onHit();
    DropFromTreasure(RollPercent(), object().Position() + kEnemySpot);
}

void EnemyObject::HitDoll(float shakePower) {
    if (shakeAble) Shake(ShakeXpos(shakePower));
    if (onHit) onHit();
}

void EnemyObject::DropDollGold(std::int64_t gold) {
    HitDoll(kLightShake);
    DropGold(gold, object().Position() + kDollSpot);
    CountHitOnDoll();
}

/// A gold wall pays also while it is not in place.
void EnemyObject::HitWall(bool playerBullet, bool critical, std::optional<float> share) {
    if (StageCalls::IsWallInPlace()) Shake(ShakeXYpos(kLightShake));
    if (objectName != EnemyName::GoldWall) return;

    const int factor = TwiceIf(critical) * BoostOf(playerBullet);
    // Damage 100 pays 400 on a critical own shot with the blue potion, before any share is taken.
    const std::int64_t fullGold = SaturatingMultiply(Hub().GetDamageAmount(), factor);
    const std::int64_t gold = share ? Scaled(fullGold, *share) : fullGold;
    Increase(Hub().goldWall, gold);
    Object& number = ShowNumber(BillBoardName::gold, gold, object().Position() + kGoldWallSpot);
    number.SetScale(number.Scale() * kGoldWallNumberScale);
}

bool EnemyObject::SetWallDamage(bool playerBullet, bool critical) {
    // Champion halves full hits on a wall, in whole numbers: 101 becomes 50.
    const std::int64_t damage = Hub().GetDamageAmount() / TwiceIf(Record().mountBody == BodyId::Champion);
    return ChipWall(BoostedOnWall(damage, playerBullet, critical), critical);
}

bool EnemyObject::SetWallDamage(bool playerBullet, float perDmg, bool critical) {
    return ChipWall(Scaled(BoostedOnWall(Hub().GetDamageAmount(), playerBullet, critical), perDmg), critical);
}

bool EnemyObject::ChipWall(std::int64_t damage, bool critical) {
    // A hit before the wall is in place costs it nothing and leaves no spark.
    if (!StageCalls::IsWallInPlace()) return false;
    const bool broken = LoseHitPoints(damage);
    // Read after the loss, so this hit's own crack shows. Without a gauge it counts as 0 and no
    // crack appears.
    const float lost = hpGuage ? (1 - hpGuage->Fill()) * 100 : 0;
    for (int crack = 0; crack < kCrackCount; ++crack) {
        // Passed marks are set in rising order, so the furthest comes last: at 35 per cent lost, 0
        // and then 1.
        if (lost > kFirstCrack + kCrackStep * static_cast<float>(crack)) brokenWall->SetModel(crack);
    }

    const Vec3 centre = object().Position();
    const float x = centre.x + Random::Range(-kWallSparkReach.x, kWallSparkReach.x);
    const float y = centre.y + Random::Range(-kWallSparkReach.y, kWallSparkReach.y);
    Instantiate(Hub().GetParticleObject(critical ? EffectName::critical : EffectName::damage), Vec3(x, y, 0));
    if (!broken) return false;

    Instantiate(Hub().GetParticleObject(EffectName::boomWall), centre);
    StageCalls::WallBroke();
    Stop(mShakeCorutine);
    Perish();
    return true;
}

bool EnemyObject::HurtMonster(std::int64_t damage) {
    // At 20 open numbers further ones are left out, but the damage still counts. The number goes
    // up first, as the hit may destroy the enemy.
    if (mDamageFontManager && mDamageFontManager->ChildCount() < kMostDamageNumbers) {
        ShowNumber(BillBoardName::Attack, damage, object().Position() + kEnemySpot).SetParent(*mDamageFontManager);
    }
    return SetMonsterDamage(damage);
}

bool EnemyObject::SetMonsterDamage(std::int64_t dmg) {
    if (!LoseHitPoints(dmg)) return false;
    if (objectName == EnemyName::MainBoss) StageCalls::MainBossDied();

    DataManager& hub = Hub();
    // Eggs are paid only while the flag is down, and paying raises it, so a second dragon brings
    // none until it is lowered.
    if (const int eggs = EggsOf(objectName); eggs > 0 && !hub.bossBattleDragonSpawnAble) {
        Increase(hub.bossBattleGetEgg, eggs);
        hub.bossBattleDragonSpawnAble = true;
        Instantiate(hub.GetParticleObject(EffectName::boomEffect), object().Position() + kDragonBlastSpot);
    }
    Perish();
    return true;
}

bool EnemyObject::LoseHitPoints(std::int64_t damage) {
    // Saturation keeps huge damage from wrapping round to a positive value.
    mCurrentHp = SaturatingSubtract(mCurrentHp, damage);
    if (onHit) onHit();
    // Without a gauge the points still fall, but no death is reported, so the enemy isn't
    // destroyed through here.
    if (!hpGuage) return false;
    hpGuage->SetFill(static_cast<float>(mCurrentHp) / static_cast<float>(mBaseHP));
    return mCurrentHp <= 0;
}

void EnemyObject::Perish() {
    // The callback runs before the destruction, so it still finds the enemy there.
    if (onDeath) onDeath();
    object().Destroy();
}

}  // namespace game
