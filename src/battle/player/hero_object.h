#pragma once

#include "battle/fighters/fsm_base.h"
#include "battle/player/item_controller.h"

namespace game {

class PetDragon;
class TextExp;

/// How many attacks a body makes at once: the fingers that count, and the battle fairy's blows.
int HandsOf(int body);

/// One body of the player's hero or of the duel opponent. Its part in the duel is in hero_duel.cpp.
class HeroObject : public FSMBase {
public:
    /// The trigger of the attack animation.
    static constexpr const char* kSwing = "ExitAnimation";
    /// The equipment frame that a swing ends on.
    static constexpr int kLastFrame = 2;

    Ref<ItemController> itemController;
    Ref<Animator> animator;
    /// The muzzle, to which shots and their effects are attached.
    Ref<Object> attackPoint;
    Ref<PetDragon> petDragon;
    Ref<TextExp> textExp;
    /// False for the duel opponent.
    bool playerCtrl = true;
    /// Its BodyId.
    int objectIdx = 0;

    // Its plate in the duel. Without a gauge it cannot be hurt.
    Ref<Text> playerLevel;
    Ref<Text> playerName;
    Ref<Image> playerGuage;
    /// Multiplies the damage that the opponent does to this body.
    float selectAIPower = 0;
    /// The opponent shoots once more with each attack.
    bool useAiGreenPotion = false;
    /// Runs after each hit that it takes.
    Action onHit;

    explicit HeroObject(Sprite atRest) : mDefaultAniSprite(std::move(atRest)) {}

    /// Attacks once, or with `able` false freezes the swing.
    void SetAttack(bool able, bool isWallAttack);
    void ShootBullet() const;
    void AttackEffect() const;

    /// Starts or stops attacking every `min` to `max` seconds. A rhythm that is running keeps its own pace.
    void AutoAttack(bool able, float min = 0, float max = 0);
    /// The same for the main stage's slow rhythm, which runs beside the other.
    void DeafultAutoAttack(bool able, float min = 0, float max = 0);
    bool AttacksByDefault() const { return static_cast<bool>(mDeafultAutoAttack); }

    /// Dresses it from the record.
    void Load();
    void LoadPet();
    /// Lets the worn cloak sway, if it is of that kind.
    void SetPlayerCloakAni();
    const Sprite& GetDefaultAniSprite() const { return mDefaultAniSprite; }

    /// Both restart the swing.
    void InitModel() const;
    void SetModel() const { InitModel(); }
    /// For the swing's events.
    void AniFrame(int num);

    /// Readies it for a duel against an opponent of that row of the duel table.
    void SetPvp(std::int64_t hp, int aiDataIdx);
    /// True if that knocks it out.
    bool PvpDamageAndDead(std::int64_t damage);
    using FSMBase::Damage;
    bool Damage(bool playerBullet, bool critical) override;
    bool Damage(bool playerBullet, bool critical, float dmgPerCent, bool yShake) override;
    bool Damage(bool playerBullet, bool critical, std::int64_t amount, bool yShake) override;

private:
    void OnShow() override;

    void GainExperience() const;
    int CountShots() const;
    Routine AttackEvery(float min, float max);
    Routine LoadPetSoon();
    void SwayIfLoose(int cloak);
    Routine AutoCloakAni();

    void SetUpOpponent(int aiDataIdx);
    void ShowPlate(int level, const std::string& name) const;
    void TakeDuelHit(std::int64_t damage, bool critical);

    Sprite mDefaultAniSprite;
    /// A swing is stepping through its equipment frames.
    bool mAttackAble = false;
    RoutineHandle mAutoAttack;
    RoutineHandle mDeafultAutoAttack;
    RoutineHandle mAutoCloakAni;

    /// What the opponent has drawn.
    ItemIdx mItemIdx;
    std::int64_t mPvpBaseHp = 0;
    std::int64_t mPvpCurrentHp = 0;
};

}  // namespace game
