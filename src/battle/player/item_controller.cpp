/*
 * Dresses one body and picks which frame of its swing is seen. A weapon or shield picture goes to
 * all its frames at once, so a swing only switches renderers on and off and leaves the sprites
 * alone. The cloak sways on a step counter of its own, and the weapon's glow follows the frame
 * that was switched on last.
 */
#include "battle/player/item_controller.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "core/registries/sprite_manager.h"

namespace game {
namespace {

/// Half of the steps go out, and half come back.
constexpr int kSwaySteps = 10;
// Five steps out make 5 * 4.8 = 24 degrees, the widest the cloak swings.
constexpr float kSwayStepDegrees = 4.8f;

int AnyRowOf(const std::vector<Sprite>& sprites) {
    return Random::Range(0, static_cast<int>(sprites.size()));
}

}  // namespace

void ItemController::PlayerSetItem() {
    const DataManager& hub = Hub();
    ChangeWeapon(hub.GetWeaponSpriteData(Record().mountWeapon));
    ChangeSheild(hub.GetSheildSpriteData(Record().mountSheild));
    ChangeCloak(hub.GetCloakSpriteData(Record().mountCloak));
    ChangeHelmet(hub.GetHelmetSpriteData(Record().mountHelmet));
}

void ItemController::ChangeWeapon(const Sprite& image) {
    for (const Ref<SpriteRenderer>& frame : weapon) frame->sprite = image;
}

void ItemController::ChangeSheild(const Sprite& image) {
    for (const Ref<SpriteRenderer>& frame : sheild) frame->sprite = image;
}

// The flag is kept because SetFrameWeaponAndSheild reads it. A glow that has just been switched on
// takes its place with the next frame that is set.
void ItemController::LoadWeaponEffectAble(bool able) {
    mEffectAble = able;
    weaponEffect->SetActive(able);
}

int ItemController::ChangeRandomWeaponSprite() {
    const int row = AnyRowOf(Hub().spriteManager->listWeapon);
    ChangeWeapon(Hub().GetWeaponSpriteData(row));
    return row;
}

void ItemController::ChangeRandomSheildSprite() {
    ChangeSheild(Hub().GetRandomSheildSpriteData());
}

void ItemController::ChangeRandomHelmetSprite() {
    ChangeHelmet(Hub().GetRandomHelmetSpriteData());
}

int ItemController::ChangeRandomCloakSprite() {
    const int row = AnyRowOf(Hub().spriteManager->listcloak);
    ChangeCloak(Hub().GetCloakSpriteData(row));
    return row;
}

ItemIdx ItemController::ChangeAllRandomSprite() {
    ChangeRandomSheildSprite();
    ChangeRandomHelmetSprite();
    const int cloakRow = ChangeRandomCloakSprite();
    return {ChangeRandomWeaponSprite(), cloakRow};
}

void ItemController::ClearWeaponAndSheild() {
    for (const Ref<SpriteRenderer>& frame : weapon) frame->SetEnabled(false);
    for (const Ref<SpriteRenderer>& frame : sheild) frame->SetEnabled(false);
}

// `num` must be valid in both lists, or at() throws when the frames are already switched off.
void ItemController::SetFrameWeaponAndSheild(int num) {
    ClearWeaponAndSheild();
    weapon.at(num)->SetEnabled(true);
    sheild.at(num)->SetEnabled(true);
    if (!mEffectAble) return;
    const Object& grip = weapon[num]->object();
    weaponEffect->SetPosition(grip.Position());
    weaponEffect->SetRotation(grip.WorldRotation());
}

void ItemController::SetCloakAni() {
    mCloakIdx = (mCloakIdx + 1) % kSwaySteps;
    HangCloak();
}

void ItemController::RestCloak() {
    mCloakIdx = 0;
    HangCloak();
}

// Turns the step into an angle that grows and shrinks again: step 3 gives 14.4 degrees, step 5
// gives 24, and step 7 gives min(7, 3) = 3 and so 14.4 once more.
void ItemController::HangCloak() {
    const auto stepsOut = static_cast<float>(std::min(mCloakIdx, kSwaySteps - mCloakIdx));
    cloak->object().SetLocalRotation(Rotation::Euler({0, 0, stepsOut * kSwayStepDegrees}));
}

}  // namespace game
