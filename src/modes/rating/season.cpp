#include "modes/rating/season.h"

#include "core/hub/data_manager.h"
#include "core/hub/duel_tiers.h"
#include "modes/rating/pvp_symbol_select.h"
#include "texts/modes.h"

namespace game {

void BattleRatingExplainPopUpWIndow::OnShow() {
    selectRatingImg.at(Index(Hub().GetPvpRating()))->Show();
}

void BattleRatingExplainPopUpWIndow::OnHide() {
    for (const Ref<Object>& highlight : selectRatingImg) highlight->Hide();
}

void BattleEvnetEndTime::OnShow() {
    const DateTime today = Calendar::Now();
    text->Set(fmt::format("{} {} Day", Word(TextId::SeasonTimeLeft), today.DaysInMonth() - today.day));
}

void PvpSeasonRewardPopup::OnShow() {
    const DuelTier& tier = TierOf(Hub().GetPvpRating());
    const int currency = tier.rewardKind == ItemKind::Gold ? TextId::SeasonRewardGold : TextId::SeasonRewardDerad;
    explain->Set(AddingCommaToNumber(tier.reward) + " " + Word(currency));
}

void PvpSeasonRewardPopup::OnHide() {
    pvpSymbolSelect->InitRatingImage();
    Hub().EndOfSeasonPvpReWard();
}

}  // namespace game
