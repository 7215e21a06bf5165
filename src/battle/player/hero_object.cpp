/*
 * Drives a body's attacks, equipment and pet. A rhythm or an outside caller runs SetAttack, which
 * restarts the swing, earns the player experience, fires the shots and lets the pet attack. The
 * swing's events then call AniFrame, which steps the equipment along and finally freezes the
 * animator until the next attack. Showing the body dresses it at once and loads its pet a frame
 * later.
 */
#include "battle/player/hero_object.h"

#include <algorithm>

#include "battle/bullets/bullet.h"
#include "battle/fighters/hits.h"
#include "battle/player/pet_dragon.h"
#include "battle/player/player.h"
#include "battle/stage_calls.h"
#include "core/hub/data_manager.h"
#include "engine/motion/animator.h"

namespace game {
namespace {

constexpr int kScholarHands = 2;
constexpr int kChampionHands = 5;
/// The opposing champion shoots 2 to 4 times more with each attack.
constexpr int kFewestChampionShots = 2;
constexpr int kMostChampionShots = 4;

constexpr float kWidestSlashDegrees = 34;
constexpr float kSlashReach = 2;
constexpr float kFireSlashPullBack = 2.35f;

constexpr int kSwayingCloak = 1;
constexpr float kSwayStepSeconds = 0.1f;
constexpr int kPetCount = PetId::CrystalElder + 1;

bool TossCoin() {
    return Random::Range(0, 2) == 1;
}

bool OwnsEveryBody() {
    const auto& bodies = Record().characterList;
    // Entries before Merchant are not looked at.
    return std::all_of(bodies.begin() + BodyId::Merchant, bodies.end(),
                       [](const auto& body) { return body->buy == 1; });
}

}  // namespace

int HandsOf(int body) {
    if (body == BodyId::Champion) return kChampionHands;
    return body == BodyId::Scholar ? kScholarHands : 1;
}

void HeroObject::SetAttack(bool able, bool isWallAttack) {
    mAttackAble = able;
    if (!able) return animator->SetSpeed(0);
    InitModel();
    if (playerCtrl) GainExperience();

    for (int shots = CountShots(); shots > 0; --shots) {
        if (isWallAttack || Hub().player->playPrincess) {
            StageCalls::StrikeWall();
        } else {
            ShootBullet();
        }
        AttackEffect();
    }
    petDragon->PetAttack();
}

void HeroObject::GainExperience() const {
    DataManager& hub = Hub();
    SavePlayerNewData& record = Record();
    const int boost = TwiceIf(record.mountBody == BodyId::Scholar) * TwiceIf(hub.useRedPotion);
    // With rebirth 3, the Scholar mounted and the red potion in use, exp is (3 + 1) * 4 = 16. A
    // doll factor of 3 adds 48 to the record, but the boss battle's tally still grows by 16.
    const int exp = SaturatingMultiply(SaturatingAdd(record.rebirth, 1), boost);
    const int dollFactor = hub.GetStageType() == StageCurrent::PlayMain ? ToInt32(hub.selectTrainningDoll.forcePer) : 1;

    Increase(record.exp, SaturatingMultiply(exp, dollFactor));
    Increase(hub.bossBattleGetExp, exp);
    AdvanceQuests(Quests::Attacks);
    StageCalls::ShowExperience(*this);
}

int HeroObject::CountShots() const {
    // The player's extra hands are not counted here, as AttackEvery turns them into whole attacks.
    // The opponent gets extra shots instead: its Champion with the potion fires 2 + 2 to 2 + 4, so
    // 4 to 6.
    if (playerCtrl) return TwiceIf(Hub().useGreenPotion);
    const int shots = TwiceIf(useAiGreenPotion);
    if (objectIdx == BodyId::Champion) return shots + Random::Range(kFewestChampionShots, kMostChampionShots + 1);
    return objectIdx == BodyId::Scholar ? shots + 1 : shots;
}

void HeroObject::ShootBullet() const {
    const int weapon = playerCtrl ? Record().mountWeapon : mItemIdx.weapon;
    const Object& shot = Instantiate(Hub().GetBulletObject(weapon), *attackPoint);
    shot.Find<Bullet>()->Init(playerCtrl);
    if (playerCtrl) ++shot.Find<SpriteRenderer>()->sortingOrder;
}

void HeroObject::AttackEffect() const {
    // Ownership is read from the player's record for both sides, so the opposing Champion's slash
    // turns fiery with the player's collection.
    const bool fiery = (playerCtrl || objectIdx == BodyId::Champion) && OwnsEveryBody();
    const EffectName name = fiery ? EffectName::fireAttackEffect : EffectName::attack;
    Object& effect = Instantiate(Hub().GetParticleObject(name), *attackPoint);
    effect.Rotate({0, 0, Random::Range(-kWidestSlashDegrees, kWidestSlashDegrees)});

    const Vec3 right = effect.Right();
    const float pullBack = fiery ? kFireSlashPullBack : kSlashReach;
    // For a plain slash the pull back equals the reach, so x cancels out: with right at (0.87,
    // 0.5) it moves by (0, 1). A fiery one also shifts by (2 - 2.35) * 0.87, about -0.3, in x.
    effect.SetPosition(attackPoint->Position() + right * kSlashReach - Vec3(pullBack * right.x, 0, 0));
}

void HeroObject::AutoAttack(bool able, float min, float max) {
    if (!able) return Stop(mAutoAttack);
    if (!mAutoAttack) mAutoAttack = Start(AttackEvery(min, max));
}

void HeroObject::DeafultAutoAttack(bool able, float min, float max) {
    if (!able) return Stop(mDeafultAutoAttack);
    mDeafultAutoAttack = Start(AttackEvery(min, max));
}

Routine HeroObject::AttackEvery(float min, float max) {
    while (Hub().gamePlaying) {
        const float wait = Random::Range(min, max);
        co_await Seconds(wait);
        // Once auto attack is bought, a Champion makes 5 full attacks after each wait, each with
        // its own experience, shots and pet attack.
        const int attacks = playerCtrl && Record().autoAttackBuy ? HandsOf(objectIdx) : 1;
        for (int i = 0; i < attacks; ++i) SetAttack(true, false);
    }
}

void HeroObject::OnShow() {
    Load();
    Start(LoadPetSoon());
}

void HeroObject::Load() {
    FSMBase::OnShow();
    itemController->PlayerSetItem();
    SetPlayerCloakAni();
    itemController->LoadWeaponEffectAble(playerCtrl ? Record().weaponEffectAble : TossCoin());
    // Back to rest, or a body that was hidden or reloaded in mid-swing would stay frozen there.
    InitModel();
    animator->SetSpeed(0);
}

/// By then the stage has started, and has said whether it is the tower.
Routine HeroObject::LoadPetSoon() {
    co_await NextFrame();
    LoadPet();
}

void HeroObject::LoadPet() {
    if (playerCtrl) {
        int& pet = Record().petDragonNum;
        // The reference writes through to the record, so a pet of which none is left is unmounted
        // there too. Testing for None first keeps it from being used as an index.
        if (pet != PetId::None && Record().dragonList.at(pet) <= 0) pet = PetId::None;
        petDragon->SetPet(pet);
    } else if (TossCoin()) {
        // The upper bound is left out of the draw, so kPetCount still lets CrystalElder come up.
        petDragon->SetPet(Random::Range(0, kPetCount));
    }
    // This runs again whenever the body is shown, so the former pet has to go before the new one
    // is loaded.
    petDragon->DestroyPet();
    petDragon->LoadPet();
}

void HeroObject::SetPlayerCloakAni() {
    // SwayIfLoose starts nothing while it holds a running sway, so the old one is stopped first.
    // The opponent's cloak only comes to rest here; SetUpOpponent lets it sway once it is drawn.
    Stop(mAutoCloakAni);
    itemController->RestCloak();
    if (playerCtrl) SwayIfLoose(Record().mountCloak);
}

void HeroObject::SwayIfLoose(int cloak) {
    if (!mAutoCloakAni && Hub().GetCloakData(cloak)->type == kSwayingCloak) mAutoCloakAni = Start(AutoCloakAni());
}

Routine HeroObject::AutoCloakAni() {
    while (true) {
        co_await Seconds(kSwayStepSeconds);
        itemController->SetCloakAni();
    }
}

void HeroObject::InitModel() const {
    animator->SetTrigger(kSwing);
    // The last swing left the animator at speed 0, where the trigger alone would show no movement.
    animator->SetSpeed(1);
    itemController->InitWeaponAndSheild();
}

void HeroObject::AniFrame(int num) {
    // Frame 2 is still shown but lowers the flag, so the event after it takes the other branch,
    // which stops the swing and resets the equipment.
    if (mAttackAble) {
        itemController->SetFrameWeaponAndSheild(num);
        mAttackAble = num != kLastFrame;
    } else {
        animator->SetSpeed(0);
        itemController->InitWeaponAndSheild();
    }
}

}  // namespace game
