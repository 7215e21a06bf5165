#pragma once

#include "battle/heroes/party_hero.h"

namespace game {

/// The guild's dog. It runs to and fro over the field, and now and then stops to bark a shot or to dig up Derad.
/// Running is its idle state, barking its attack, and digging its move.
class StalDog : public PartyHero {
public:
    Ref<SoundPlay> idleSound;
    Ref<SoundPlay> attackSound;
    Ref<Object> talkObject;
    /// Shown while it digs.
    Ref<Object> findObject;

    StalDog() : PartyHero(GuildHeroKinds::StalDog) {}

    void Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) override;

private:
    void OnCreate() override;
    void SelectAni() override;
    Routine Idle() override;
    Routine Attack() override;
    Routine Move() override;
    Routine StalIdleSound();

    CharacterState DrawNextState() const;
    void EndStayAfter(float seconds, CharacterState next);
    void Run() const;

    /// The present run or dig goes on.
    bool mStaying = false;
    /// Facing the enemy.
    Rotation mInitRot;
};

}  // namespace game
