#pragma once

#include "core/prelude.h"

namespace game {

/// The rows of the weapon and the cloak that the duel opponent has drawn.
struct ItemIdx {
    int weapon = 0;
    int cloak = 0;
};

/// Shows the equipment of one body.
class ItemController : public Component {
public:
    /// One for each frame of the swing; the first is the pose at rest.
    std::vector<Ref<SpriteRenderer>> weapon;
    std::vector<Ref<SpriteRenderer>> sheild;
    Ref<SpriteRenderer> cloak;
    Ref<SpriteRenderer> helmet;
    /// The glow on the weapon.
    Ref<Object> weaponEffect;

    /// Puts on what the record says is worn.
    void PlayerSetItem();
    void ChangeWeapon(const Sprite& image);
    void ChangeSheild(const Sprite& image);
    void ChangeCloak(const Sprite& image) { cloak->sprite = image; }
    void ChangeHelmet(const Sprite& image) { helmet->sprite = image; }
    void LoadWeaponEffectAble(bool able);

    /// Those that return a number return the row that was drawn.
    int ChangeRandomWeaponSprite();
    void ChangeRandomSheildSprite();
    void ChangeRandomHelmetSprite();
    int ChangeRandomCloakSprite();
    ItemIdx ChangeAllRandomSprite();

    void ClearWeaponAndSheild();
    void InitWeaponAndSheild() { SetFrameWeaponAndSheild(0); }
    void SetFrameWeaponAndSheild(int num);

    /// One step of the cloak's sway.
    void SetCloakAni();
    void RestCloak();

private:
    void OnCreate() override { InitWeaponAndSheild(); }
    void HangCloak();

    int mCloakIdx = 0;
    bool mEffectAble = false;
};

}  // namespace game
