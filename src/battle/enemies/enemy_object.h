#pragma once

#include <optional>

#include "battle/fighters/fsm_base.h"
#include "core/sound/sound_pool.h"
#include "core/tables/tables.h"

namespace game {

class BrokenWall;

/// The names that give an enemy its kind. The dolls are "TrainingDoll1" to "TrainingDoll4".
namespace EnemyName {
inline constexpr const char* Treasure = "Derad";
inline constexpr const char* Wall = "Wall";
inline constexpr const char* GoldWall = "GoldWall";
inline constexpr const char* Monster = "MoveEnemy";
inline constexpr const char* SubBoss = "SubBoss";
inline constexpr const char* MainBoss = "MainBoss";
inline constexpr const char* Dragon1 = "Dragon1";
inline constexpr const char* Dragon2 = "Dragon2";
inline constexpr const char* Dragon3 = "Dragon3";
}  // namespace EnemyName

/// Every target: training doll, treasure monster, tower wall, and the boss battle's monsters, bosses and dragons.
/// How it is hurt is in enemy_damage.cpp.
class EnemyObject : public FSMBase {
public:
    /// An EnemyName. With any other it ignores hits.
    std::string objectName;
    /// Without one it has no hit points to lose.
    Ref<Image> hpGuage;
    /// Its row of the boss battle's table. With this and a gauge, it walks.
    std::optional<BossBattleData::Attribute> data;
    Ref<BrokenWall> brokenWall;
    /// On the tower's top floor.
    Ref<Object> princess;
    /// A doll has landed.
    bool shakeAble = false;

    /// For its looks: these run with each hit that it takes, and as it is destroyed by one.
    Action onHit;
    Action onDeath;

    explicit EnemyObject(std::string name) : objectName(std::move(name)) {}

    /// Both do nothing without a gauge.
    void SetHP(std::int64_t hp);
    /// Adds a share to its full hit points, and restores them.
    void SetAddPerHP(float hpPer);
    std::int64_t CurrentHp() const { return mCurrentHp; }

    void SetAddRunSpeed(float speed) { mRunSpeed += speed; }
    /// Stands still for a while.
    void StopObject(float stopTime);
    void StartMove() { mMoveAble = true; }
    /// Is pushed back.
    void Blow();
    /// The height that its shakes return to.
    void SetInitYPos(float pos);

    bool Damage(bool playerBullet, bool critical) override;
    bool Damage(bool playerBullet, bool critical, float dmgPerCent, bool yShake) override;
    bool Damage(bool playerBullet, bool critical, std::int64_t amount, bool yShake) override;
    bool Damage(bool playerBullet, bool critical, std::uint64_t amount, bool yShake) override;
    /// Never answers true.
    bool DamageBoss(bool playerBullet, bool critical, float dmgPerCent) override;

private:
    enum class Kind { None, Treasure, Doll, Wall, Fighting };

    void OnCreate() override;
    void OnContact(Object& other) override;

    static Kind KindNamed(std::string_view name);
    /// None while it is hidden, and once it has been destroyed.
    Kind KindToHit() const;
    void InitMoveEnemy();
    Routine MoveMonster();

    /// Replaces the shake that is running. Each lasts a second.
    void Shake(Routine shake);
    Routine ShakeXpos(float power);
    Routine ShakeYpos(float power);
    Routine ShakeXYpos(float power);

    void HitTreasure();
    void HitDoll(float shakePower);
    void DropDollGold(std::int64_t gold);
    void HitWall(bool playerBullet, bool critical, std::optional<float> share);
    bool SetWallDamage(bool playerBullet, bool critical);
    bool SetWallDamage(bool playerBullet, float perDmg, bool critical);
    bool ChipWall(std::int64_t damage, bool critical);
    bool HurtMonster(std::int64_t damage);
    bool SetMonsterDamage(std::int64_t dmg);
    /// True if that was the last of them.
    bool LoseHitPoints(std::int64_t damage);
    void Perish();

    Kind mKind = Kind::None;
    std::int64_t mCurrentHp = 0;
    std::int64_t mBaseHP = 0;
    /// Units a second, to the left.
    float mRunSpeed = 0;
    bool mMoveAble = false;
    /// Where it rests between shakes.
    Vec3 mStandardPos{};
    RoutineHandle mShakeCorutine;
    Tween::Handle mBlow;
    float mBlownFromY = 0;
    /// The parent of the damage numbers.
    Ref<Object> mDamageFontManager;
    /// For the treasure monster's hits.
    SoundPool mSoundPool;
};

}  // namespace game
