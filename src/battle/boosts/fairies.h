#pragma once

#include "core/prelude.h"

namespace game {

/// Looks once a second whether it has been bought, and then appears and does its work.
class Fairy : public Component {
public:
    /// Its figure and its sparkle, both hidden until then.
    Ref<Object> fairy;
    Ref<Object> effect;

protected:
    virtual void Check() = 0;
    void Appear() const;

private:
    void OnCreate() override { Start(Watch()); }
    Routine Watch();
};

/// Attacks for the player, four times a second.
class AutoFairy : public Fairy {
public:
    /// It has set a body attacking. Clear this to have it do so again.
    bool onFairy = false;

    void OnAutoAttack();

private:
    void Check() override { OnAutoAttack(); }
    Routine OnAutoAttackCol();

    RoutineHandle mAutoCol;
};

/// Brings a little Derad twice a minute.
class ManaStoneFairy : public Fairy {
public:
    bool onFairy = false;

    void OnManastone();

private:
    void Check() override { OnManastone(); }
    Routine OnAutoManaStoneCol();
};

/// Keeps the three stacks of potions at 999, also if they were larger.
class PotionFairy : public Fairy {
public:
    void OnPotionFairy() const;

private:
    void Check() override { OnPotionFairy(); }
};

/// Only keeps the hero company: her work is done at a rebirth.
class WeaponFairy : public Fairy {
    void Check() override;
};

}  // namespace game
