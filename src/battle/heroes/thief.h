#pragma once

#include "battle/heroes/party_hero.h"

namespace game {

/// Never rests: it runs out until it meets an enemy or the far edge, hides there, and walks home with Derad.
/// Running out is its idle state; hiding and walking home is its attack.
class Thief : public PartyHero {
public:
    /// What is seen of it on the way home.
    Ref<Object> thiefBacking;

    Thief() : PartyHero(GuildHeroKinds::Thief) {}

    void Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) override;

private:
    void OnContact(Object& other) override;
    Routine Idle() override;
    Routine Attack() override;
    void SetSeen(bool seen) const;

    /// Touches count.
    bool mAttack = false;
    float mGoSpeed = 0;
    float mBackSpeed = 0;
    float mHideTime = 0;
    int mLoot = 0;
};

}  // namespace game
