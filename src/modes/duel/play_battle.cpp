/*
 * Runs one duel against a made-up opponent. OnCreate has SetUI prepare both fighters, then counts
 * the duel and starts the cooldown. PlayerWin and PlayerAIWin end it, and whichever comes first
 * clears gamePlaying, so the other does nothing. Hiding the component while play is still on
 * counts as a loss.
 */
#include "modes/duel/play_battle.h"

#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"
#include "modes/common/cooldown.h"
#include "modes/duel/pvp_clear_popup_window.h"

namespace game {
namespace {

constexpr float kDuelCooldown = 120;
constexpr int kHitsToFall = 280;
constexpr int kOpponentRows = 3;
constexpr int kNoviceRow = 0;
constexpr int kWinsForAchievement = 100;

/// The later bodies fire more shots, so the highest tiers meet only those.
int WeakestBodyIn(PvpRatingType tier) {
    switch (tier) {
        case PvpRatingType::Challenger: return BodyId::Scholar;
        case PvpRatingType::Master: return BodyId::Merchant;
        default: return BodyId::Knight;
    }
}

void CountWin(int& wins, QuestGroup quests, std::string_view achievement) {
    Increase(wins);
    AdvanceQuests(quests);
    // Testing for equality posts the achievement on the hundredth win and not again on later ones.
    if (wins == kWinsForAchievement) ServiceCalls::PostAchievement(achievement);
}

}  // namespace

void PlayBattle::OnCreate() {
    DataManager& hub = Hub();
    hub.SetStageType(StageCurrent::PlayPvp);
    hub.gamePlaying = true;
    // Has to come before the guild heroes are placed, because it draws the mRandomSelect that
    // SetAIGuildHero takes.
    SetUI();
    Increase(Record().pvPNum);
    StartCooldown(Record().pvpWaitTime, kDuelCooldown);
    Record().pvpSeasonSitIn = true;
    if (hub.guildPvp) {
        hub.SetGuildHero(hub.player->object().Position());
        hub.SetAIGuildHero(hub.playerAI->object().Position(), mRandomSelect);
    }
}

void PlayBattle::OnHide() {
    Hub().guildPvp = false;
    if (Hub().gamePlaying) Increase(Record().pvPLoseNum);
}

void PlayBattle::SetUI() {
    DataManager& hub = Hub();
    // The player's hit points are 280 times the opponent's damage amount, so the length of a duel
    // does not hang on how strong the player has grown. The product saturates, so a huge damage
    // amount cannot overflow it.
    const std::int64_t hp = SaturatingMultiply(hub.GetAIDamageAmount(), kHitsToFall);
    hub.player->GetHeroScript().SetPvp(hp, kNoviceRow);

    ChooseOpponent();
    const PvpData::Attribute& row = hub.pvpData.list.at(mRandomSelect);
    // The opponent's hit points are the player's, scaled by a random factor from the drawn row.
    hub.playerAI->GetHeroScript().SetPvp(Scaled(hp, Random::Range(row.hpMin, row.hpMax)), mRandomSelect);
    hub.playerAI->SetAutoAttack(row.bulletMin, row.bulletMax);
}

void PlayBattle::ChooseOpponent() {
    const PvpRatingType tier = Hub().GetPvpRating();
    // From Diamond up the novice row is left out of the draw.
    mRandomSelect = Random::Range(tier < PvpRatingType::Diamond ? kNoviceRow : kNoviceRow + 1, kOpponentRows);
    // A novice keeps the model it already has. The other rows draw a body from the weakest that
    // the tier allows up to the Champion.
    if (mRandomSelect != kNoviceRow) Hub().playerAI->SetModel(Random::Range(WeakestBodyIn(tier), BodyId::Champion + 1));
}

void PlayBattle::PlayerWin() {
    if (!Hub().gamePlaying) return;
    Log::Info("플레이어 윈");
    pvpClearPopupWIndow->Win();
    Hub().gamePlaying = false;
    if (Hub().guildPvp) {
        CountWin(Record().pvPGuildWinNum, Quests::GuildDuelWins, GPGSIds::achievement_win_100_pvp_guilds);
    } else {
        CountWin(Record().pvPWinNum, Quests::DuelWins, GPGSIds::achievement_pvp_individual_win_100_times);
    }
}

void PlayBattle::PlayerAIWin() {
    if (!Hub().gamePlaying) return;
    Log::Info("에이아이 윈");
    pvpClearPopupWIndow->Lose();
    Hub().gamePlaying = false;
    // Solo and guild losses share this one count, while wins are counted apart.
    Increase(Record().pvPLoseNum);
}

}  // namespace game
