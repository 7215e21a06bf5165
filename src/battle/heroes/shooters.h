#pragma once

// The heroes who stay in their places and shoot.

#include "battle/heroes/party_hero.h"

namespace game {

/// Fires once for each full gauge, and is idle again a moment later.
class Shooter : public PartyHero {
protected:
    using PartyHero::PartyHero;

private:
    void BeginAttack() override { ShootBullet(); }
    Routine Attack() override;
};

class Magician : public Shooter {
public:
    Magician() : Shooter(GuildHeroKinds::Magician) {}
};

class Archer : public Shooter {
public:
    Archer() : Shooter(GuildHeroKinds::Archer) {}

private:
    void BeginAttack() override;
};

class Fighter : public Shooter {
public:
    Fighter() : Shooter(GuildHeroKinds::Fighter) {}
};

/// Calls a scattered volley from far behind itself.
class Ninja : public Shooter {
public:
    Ninja() : Shooter(GuildHeroKinds::Ninja) {}

private:
    void BeginAttack() override;
};

/// Rains bullets from above, in bursts. The rain goes on after its animation has ended the attack.
class Angel : public PartyHero {
public:
    /// The direction of its bullet template, which the turn for the opponent's side mirrors exactly.
    static constexpr float kRainDegrees = -50;

    Angel() : PartyHero(GuildHeroKinds::Angel) {}

private:
    void BeginAttack() override { Start(BulletCol()); }
    Routine BulletCol();
};

/// Has no attack gauge, and never stops firing.
class Rambo : public PartyHero {
public:
    Rambo() : PartyHero(GuildHeroKinds::Rambo) {}

private:
    Routine Idle() override;
};

/// Fires once for each full gauge. Its animation ends the attack.
class OnePun : public PartyHero {
public:
    OnePun() : PartyHero(GuildHeroKinds::OnePun) {}

private:
    void BeginAttack() override { ShootBullet(); }
};

}  // namespace game
