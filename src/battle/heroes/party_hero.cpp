/*
 * Places a party or guild hero, runs its gauges and turns a full attack gauge into an attack.
 * OnCreate has to run before Init, because the gauges divide by values from the table rows it
 * loads. A full gauge sets the Attack state, which ends the Idle routine; that calls BeginAttack
 * once, and no further attack begins until the state has gone back to Idle. A party hero also uses
 * up its bought time and is destroyed at the end of it.
 */
#include "battle/heroes/party_hero.h"

#include <algorithm>

#include "battle/bullets/party_bullet.h"
#include "battle/heroes/guage.h"
#include "core/hub/data_manager.h"

namespace game {

void PartyHero::OnCreate() {
    FSMBase::OnCreate();
    SetState(CharacterState::Idle);
    mDataGuild = *Hub().GetGuildHeroData(Index(mWho));
    // The party's roster is the guild's without the dog.
    if (mWho != GuildHeroKinds::StalDog) mDataParty = *Hub().GetPartyHeroData(Index(mWho) - 1);
}

void PartyHero::Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) {
    partyHeroKind = kind;
    playerOwnership = ownedByPlayer;
    // `pos` is added to where the object was placed: from x -2, an offset of -1 gives -3, which is
    // mirrored to 3 for the opponent.
    mInitPos = object().Position() + pos;
    if (!playerOwnership) {
        mInitPos.x = -mInitPos.x;
        TurnRound(object());
        // Turned back, so that gauges fill the same way on both sides.
        if (attackGuage) TurnRound(attackGuage->object());
        if (timeUpGuage) TurnRound(timeUpGuage->object());
    }
    object().SetPosition(mInitPos);
    InitGuage();
}

void PartyHero::InitGuage() {
    if (attackGuage) {
        attackGuage->Init(GuageDir::Left, 0, true);
        attackGuage->object().SetPosition((IsGuild() ? downGuagePos : upGuagePos)->Position());
        Start(AttackGuageCol());
    }
    if (timeUpGuage && !IsGuild()) {
        // Resumes with the time that is left: 30 of 120 seconds give a fill of 0.25.
        timeUpGuage->Init(GuageDir::Right, mPartyInfoData->time / mDataParty.time, false);
        timeUpGuage->object().SetPosition(downGuagePos->Position());
        Start(TimeUpGuageCol());
    }
}

Routine PartyHero::AttackGuageCol() {
    while (Hub().gamePlaying) {
        co_await NextFrame();
        // Guild heroes too keep the party table's rhythm.
        if (attackGuage->GuageUp(Time::Delta() / mDataParty.coolTime)) SetState(CharacterState::Attack);
    }
}

Routine PartyHero::TimeUpGuageCol() {
    while (!timeUpGuage->IsTimeUp() && Hub().gamePlaying) {
        co_await NextFrame();
        // Rounding lets the gauge outlast the seconds by a moment.
        mPartyInfoData->time = std::max(0.f, mPartyInfoData->time - Time::Delta());
        timeUpGuage->GuageUp(Time::Delta() / mDataParty.time);
    }
    // The loop also ends when play stops. The purchase is cleared only if the time ran out during
    // play; otherwise the remaining seconds are kept.
    if (Hub().gamePlaying) {
        mPartyInfoData->buy = 0;
        mPartyInfoData->time = 0;
    }
    Record().Save();
    object().Destroy();
}

void PartyHero::SetState(CharacterState newState) {
    // Death is final: no later call can bring another state or visual.
    if (IsDead()) return;
    mState = newState;
    SelectAni();
}

void PartyHero::SelectAni() {
    switch (mState) {
        case CharacterState::Idle: return ShowAni(idleObject);
        case CharacterState::Attack: return ShowAni(attackObject);
        // The other states have no visual of their own, so the current one stays.
        default: return ShowAni(mCurrentAni);
    }
}

void PartyHero::ShowAni(Ref<Object> visual) {
    if (mCurrentAni) mCurrentAni->Hide();
    mCurrentAni = visual;
    mCurrentAni->Show();
}

Routine PartyHero::Idle() {
    while (mState == CharacterState::Idle) co_await NextFrame();
    if (Hub().gamePlaying) BeginAttack();
}

PartyBullet& PartyHero::ShootBullet(Vec2 offset) {
    Object& body = Instantiate(bullet);
    body.SetParent(object());
    // Uses the direction the shot has before the turn below; swapping the two lines would change
    // the side it starts from.
    body.SetPosition(object().Position() + Vec3(body.Right().x * offset.x, offset.y, 0));
    if (!playerOwnership) TurnRound(body);

    PartyBullet& shot = *body.Find<PartyBullet>();
    shot.playerOwnership = playerOwnership;
    shot.trueDmg = IsGuild();
    shot.powerPer = Power();
    return shot;
}

std::int64_t PartyHero::GuildDamage() const {
    const std::int64_t base = Hub().GetAIDamageAmount();
    // A base of 100 with an upgrade power of 3 gives 100 + 300 = 400. Both steps stop at the limit
    // of the type instead of wrapping round.
    return SaturatingAdd(base, SaturatingMultiply(base, Hub().GetGuildUpgradePower(Index(mWho))));
}

float PartyHero::Power() const {
    // The unit depends on the hero: a flat amount for the guild, a share of a full hit for the
    // party. Whoever passes it on must also pass on IsGuild, as ShootBullet does with trueDmg.
    return IsGuild() ? static_cast<float>(GuildDamage()) : mDataParty.power;
}

void PartyHero::BringDerad(int amount) const {
    Hub().AddGoldAndDerad(ItemKind::Derad, amount);
    Instantiate(Hub().GetBillBoardObject(BillBoardName::stone7), object().Position());
}

}  // namespace game
