/*
 * Puts a pet beside a body and lets it fire after a set number of that body's attacks. LoadPet
 * turns the number from SetPet into a model, a grade and a firing point, so SetPet and
 * playerOwnership must come before it. PetAttack then counts, and ShootBullet fires from that
 * point.
 */
#include "battle/player/pet_dragon.h"

#include <array>

#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/party_bullet.h"
#include "battle/player/player.h"
#include "battle/stage_calls.h"
#include "core/hub/data_manager.h"
#include "core/registries/registries.h"

namespace game {
namespace {

struct Grade {
    int attacksToPass;
    float damageShare;
};

/// Whelps, drakes and elders.
constexpr std::array<Grade, 3> kGrades = {{{10, 0.25f}, {5, 0.5f}, {2, 1}}};
constexpr int kPetsPerGrade = PetId::EmberDrake;

constexpr Vec3 kSnout{0.75f, 0, 0};
constexpr Vec3 kShotDrop{0, -0.25f, 0};
constexpr Vec3 kTowerShift{-0.4f, -0.65f, 0};
constexpr Vec3 kAboutTurn{0, 180, 0};

}  // namespace

void PetDragon::LoadPet() {
    if (mPetNum == PetId::None) return;
    Object& pet = Instantiate(Hub().partyHeroManager->PletList.at(mPetNum));
    pet.SetParent(object());
    mPetobject = pet;

    // The ids run grade by grade, so those below EmberDrake divide to 0. An id past the third
    // grade makes at() throw.
    const Grade& grade = kGrades.at(mPetNum / kPetsPerGrade);
    mPetAttackLimit = grade.attacksToPass;
    mPetAttackDmgPer = grade.damageShare;

    if (Hub().princessPlay) pet.Move(kTowerShift);
    mAttackPos = pet.Position() + kSnout;
    if (playerOwnership) return;
    // Mirrors across x = 0: a pet at -2 with its snout at -1.25 ends up at 2 with its snout at
    // 1.25.
    pet.SetX(-pet.Position().x);
    pet.Rotate(kAboutTurn);
    mAttackPos.x = -mAttackPos.x;
}

void PetDragon::DestroyPet() {
    if (mPetobject) mPetobject->Destroy();
}

void PetDragon::PetAttack() {
    // With a limit of 10, ten attacks pass and the eleventh fires.
    if (mPetNum < 0 || ++mPetAttackCount <= mPetAttackLimit) return;
    mPetAttackCount = 0;
    ShootBullet();
}

void PetDragon::ShootBullet() {
    Object& shot = Instantiate(Hub().bulletManager->petList.at(mPetNum), mAttackPos + kShotDrop);
    shot.SetParent(object());
    if (!playerOwnership) shot.Rotate(kAboutTurn);
    // Against the tower the share is dealt at once, without waiting for the shot to arrive.
    if (Hub().player->playPrincess) return StageCalls::StrikeWall(mPetAttackDmgPer);

    PartyBullet& bullet = *shot.Find<PartyBullet>();
    bullet.petBullet = true;
    bullet.playerOwnership = playerOwnership;
    bullet.trueDmg = false;
    bullet.powerPer = mPetAttackDmgPer;
}

}  // namespace game
