/*
 * Handles a body's part in a duel. SetPvp must come before the first hit, because the gauge shows
 * the hit points left as a share of those set there. The Damage overloads differ in how they find
 * the amount; TakeDuelHit then doubles it for a critical hit, subtracts it and reports a knockout
 * to the stage. They return false even for the hit that ends the duel.
 */
#include <algorithm>

#include "battle/fighters/hits.h"
#include "battle/player/hero_object.h"
#include "battle/stage_calls.h"
#include "core/hub/data_manager.h"

namespace game {

void HeroObject::SetPvp(std::int64_t hp, int aiDataIdx) {
    if (playerCtrl) {
        ShowPlate(Record().level, Record().playerName);
        const PvpData::Attribute row = *Hub().GetPvpData(aiDataIdx);
        selectAIPower = Random::Range(row.powerMin, row.powerMax);
    } else {
        SetUpOpponent(aiDataIdx);
    }
    mPvpBaseHp = mPvpCurrentHp = hp;
}

void HeroObject::SetUpOpponent(int aiDataIdx) {
    const PvpData::Attribute row = *Hub().GetPvpData(aiDataIdx);
    mItemIdx = itemController->ChangeAllRandomSprite();
    const int level = Record().level + Random::Range(row.levelMin, row.levelMax);
    // At player level 3 a draw of -5 would give -2, which is shown as 1.
    ShowPlate(std::max(level, 1), Hub().GetRandomPvpAiNameData().word);
    SwayIfLoose(mItemIdx.cloak);
    useAiGreenPotion = RollPercent() < row.random;
}

void HeroObject::ShowPlate(int level, const std::string& name) const {
    if (playerLevel) playerLevel->Set(fmt::format("Lv.{}", level));
    if (playerName) playerName->Set(name);
    if (playerGuage) playerGuage->SetFill(1);
}

bool HeroObject::Damage(bool /*playerBullet*/, bool critical) {
    // The player's body takes the opponent's damage scaled by the power drawn in SetPvp. The
    // opponent takes the player's damage, halved while the Champion is mounted: 100 becomes 50.
    const std::int64_t damage = playerCtrl ? Scaled(Hub().GetAIDamageAmount(), selectAIPower)
                                           : Hub().GetDamageAmount() / TwiceIf(Record().mountBody == BodyId::Champion);
    TakeDuelHit(damage, critical);
    return false;
}

bool HeroObject::Damage(bool playerBullet, bool critical, float dmgPerCent, bool yShake) {
    // Neither selectAIPower nor the Champion's halving enters here: a share of 0.5 of a full hit
    // of 200 is 100.
    const std::int64_t fullHit = playerCtrl ? Hub().GetAIDamageAmount() : Hub().GetDamageAmount();
    return Damage(playerBullet, critical, Scaled(fullHit, dmgPerCent), yShake);
}

bool HeroObject::Damage(bool /*playerBullet*/, bool critical, std::int64_t amount, bool /*yShake*/) {
    Log::Info("플레이어");
    TakeDuelHit(amount, critical);
    return false;
}

void HeroObject::TakeDuelHit(std::int64_t damage, bool critical) {
    if (onHit) onHit();
    if (!PvpDamageAndDead(SaturatingMultiply(damage, TwiceIf(critical)))) return;
    if (playerCtrl) {
        StageCalls::DuelLost();
    } else {
        StageCalls::DuelWon();
    }
}

bool HeroObject::PvpDamageAndDead(std::int64_t damage) {
    // Without a gauge no hit points are lost, so the duel cannot end through this body.
    if (!playerGuage) return false;
    mPvpCurrentHp = SaturatingSubtract(mPvpCurrentHp, damage);
    playerGuage->SetFill(static_cast<float>(mPvpCurrentHp) / static_cast<float>(mPvpBaseHp));
    // The hit points may fall below zero: 100 - 120 leaves -20. The test with <= holds whether or
    // not the gauge cuts its fill off at 0.
    return playerGuage->Fill() <= 0;
}

}  // namespace game
