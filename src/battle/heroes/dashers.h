#pragma once

// The heroes who attack by running through their enemies.

#include "battle/heroes/party_hero.h"

namespace game {

/// Dashes for each full gauge, and strikes whatever it meets on the way out. The dash ends the attack.
class Dasher : public PartyHero {
protected:
    using PartyHero::PartyHero;

    /// Touches count.
    bool mAttack = false;

    void ComeHome();

private:
    void BeginAttack() override { Start(SelfAttack()); }
    void OnContact(Object& other) override;

    virtual Routine SelfAttack() = 0;
    virtual float SparkHeight(const Object& target) const = 0;
};

/// Runs to the far edge and back.
class Warrior : public Dasher {
public:
    Warrior() : Dasher(GuildHeroKinds::Warrior) {}

private:
    Routine SelfAttack() override;
    float SparkHeight(const Object& /*target*/) const override { return object().Position().y; }
};

/// Flies off the far side of the screen behind its beam, and comes home from the near side.
class Iman : public Dasher {
public:
    Ref<Object> attackRazer;

    Iman() : Dasher(GuildHeroKinds::Iman) {}

private:
    Routine SelfAttack() override;
    float SparkHeight(const Object& target) const override { return target.Position().y; }
};

}  // namespace game
