#pragma once

#include <memory>

#include "battle/fighters/fsm_base.h"
#include "core/kinds.h"
#include "core/tables/tables.h"

namespace game {

class Guage;
class PartyBullet;
struct PartyInfoData;

/// What placement adds to the place that a hero's template gives it.
namespace HeroOffset {
inline constexpr Vec3 Party{0, 0, 0};
inline constexpr Vec3 Guild{-0.7f, -0.2f, -1};
inline constexpr Vec3 Opponent{0.7f, 0.2f, 1};
}  // namespace HeroOffset

/// What every party and guild hero does: it takes its place, attacks whenever its attack gauge is full, and, if hired,
/// leaves when its time runs out or play stops. Nothing can hurt it. A derived class adds its own attack.
class PartyHero : public FSMBase {
public:
    PartyHeroKind partyHeroKind = PartyHeroKind::party;
    /// False on the duel opponent's side.
    bool playerOwnership = true;

    /// One is shown at a time.
    Ref<Object> idleObject;
    Ref<Object> attackObject;
    Template bullet;

    /// Without one it attacks only by a rhythm of its own.
    Ref<Guage> attackGuage;
    /// Counts a hire down.
    Ref<Guage> timeUpGuage;
    /// A lone gauge takes the lower place.
    Ref<Object> upGuagePos;
    Ref<Object> downGuagePos;

    /// Stands it at `pos` from where it is, mirrored if it is the opponent's, and sets it to work.
    virtual void Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer);
    void SetPartyInfoData(std::shared_ptr<PartyInfoData> partyInfoData) { mPartyInfoData = std::move(partyInfoData); }
    /// Also restarts the state's animation when the state stays the same.
    void SetState(CharacterState newState) override;

protected:
    /// Where those who cross the field turn back.
    static constexpr float kFarEdge = 7;

    explicit PartyHero(GuildHeroKinds who) : mWho(who) {}

    void OnCreate() override;
    Routine Idle() override;

    /// Runs as it leaves the idle state, unless play has stopped.
    virtual void BeginAttack() {}
    virtual void SelectAni();
    void ShowAni(Ref<Object> visual);

    /// Fires from `offset`, whose x counts in lengths of the x of the new bullet's direction.
    PartyBullet& ShootBullet(Vec2 offset = {1, 0});

    bool IsGuild() const { return partyHeroKind == PartyHeroKind::guild; }
    /// The flat damage of a guild hero.
    std::int64_t GuildDamage() const;
    /// A share of a full hit for a hired hero, the flat damage for a guild hero.
    float Power() const;
    void BringDerad(int amount) const;

    /// 1 if its enemies are to the right, -1 if they are to the left.
    float Side() const { return playerOwnership ? 1 : -1; }
    /// Its x, and that of its home, counted towards its enemies.
    float Advance() const { return object().Position().x * Side(); }
    float HomeAdvance() const { return mInitPos.x * Side(); }
    /// One frame's way in the direction that it faces.
    void Step(float speed) const { object().Move(object().Right() * (speed * Time::Delta())); }
    static void TurnRound(Object& object) { object.Rotate({0, 180, 0}); }

    PartyData::Attribute mDataParty;
    GuildData::Attribute mDataGuild;
    Vec3 mInitPos{};

private:
    void InitGuage();
    Routine AttackGuageCol();
    Routine TimeUpGuageCol();

    GuildHeroKinds mWho;
    /// The record's own entry, so the seconds counted here are the ones that are saved.
    std::shared_ptr<PartyInfoData> mPartyInfoData;
    Ref<Object> mCurrentAni;
};

}  // namespace game
