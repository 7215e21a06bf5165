#pragma once

#include "core/ids.h"
#include "core/prelude.h"

namespace game {

/// A body's place for a pet, which joins in every few attacks.
class PetDragon : public Component {
public:
    /// False on the duel opponent.
    bool playerOwnership = true;

    /// Takes a PetId.
    void SetPet(int num) { mPetNum = num; }
    void LoadPet();
    void DestroyPet();
    /// For each attack of the body.
    void PetAttack();
    void ShootBullet();

private:
    int mPetNum = PetId::None;
    Ref<Object> mPetobject;
    /// The attacks since its last shot, and how many it lets pass.
    int mPetAttackCount = 0;
    int mPetAttackLimit = 0;
    /// Its share of the hero's damage.
    float mPetAttackDmgPer = 0;
    Vec3 mAttackPos{};
};

}  // namespace game
