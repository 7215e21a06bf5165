#pragma once

// The heroes who help just by being there.

#include "battle/heroes/party_hero.h"

namespace game {

/// Keeps one of the hub's flags raised from its placement until it goes.
class Supporter : public PartyHero {
public:
    void Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) override;

protected:
    using PartyHero::PartyHero;

private:
    void OnHide() override { Flag() = false; }
    virtual bool& Flag() const = 0;
};

/// Triples the chances of the drops that the player's own shots win.
class LuckyGuy : public Supporter {
public:
    LuckyGuy() : Supporter(GuildHeroKinds::LuckyGuy) {}

private:
    bool& Flag() const override;
};

/// Doubles what the player's own shots earn and deal.
class Inni : public Supporter {
public:
    Inni() : Supporter(GuildHeroKinds::Inni) {}

private:
    bool& Flag() const override;
};

}  // namespace game
