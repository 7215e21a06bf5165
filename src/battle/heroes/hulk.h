#pragma once

#include "battle/heroes/ani_state.h"
#include "battle/heroes/party_hero.h"

namespace game {

/// Pounds the ground for each full gauge. Its animation strikes, and ends the attack. Its damage is the one it was
/// placed with: gear or guild levels bought since then tell only from the next stage on.
class Hulk : public PartyHero {
public:
    Ref<AniState> aniState;

    Hulk() : PartyHero(GuildHeroKinds::Hulk) {}

    void Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) override {
        PartyHero::Init(pos, kind, ownedByPlayer);
        aniState->yShakeAttack = true;
        aniState->playerOwnership = playerOwnership;
        aniState->trueDmg = IsGuild();
        aniState->damagePer = Power();
    }
};

}  // namespace game
