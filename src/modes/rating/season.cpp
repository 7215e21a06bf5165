/*
 * Serves three windows on the duel's season: the list of tiers, the days left, and the reward. The
 * reward window only reckons and words the prize in OnShow; the payment follows in OnHide.
 */
#include "modes/rating/season.h"

#include "core/hub/data_manager.h"
#include "core/hub/duel_tiers.h"
#include "core/hub/prize.h"
#include "core/hub/prize_line.h"
#include "modes/rating/pvp_symbol_select.h"
#include "texts/modes.h"

namespace game {

void BattleRatingExplainPopUpWIndow::OnShow() {
    selectRatingImg.at(Index(Hub().GetPvpRating()))->Show();
}

void BattleRatingExplainPopUpWIndow::OnHide() {
    // Clears every mark, so it does not matter whether the tier is still the one marked in OnShow.
    for (const Ref<Object>& highlight : selectRatingImg) highlight->Hide();
}

void BattleEvnetEndTime::OnShow() {
    const DateTime today = Calendar::Now();
    // Today is not counted: the 28th of a 30-day month gives 2, and the last day gives 0.
    text->Set(fmt::format("{} {} Day", Word(TextId::SeasonTimeLeft), today.DaysInMonth() - today.day));
}

void PvpSeasonRewardPopup::OnShow() {
    const DuelTier& tier = TierOf(Hub().GetPvpRating());
    const bool gold = tier.rewardKind == ItemKind::Gold;
    // tier.reward is one bare number; rewardKind decides whether it goes in as gold or as Derad.
    const Prize gained = GainOf(gold ? Prize{.gold = tier.reward} : Prize{.derad = tier.reward});
    const int currency = gold ? TextId::SeasonRewardGold : TextId::SeasonRewardDerad;
    explain->Set(PrizeLine(
        tier.reward, gold ? gained.gold : gained.derad,
        [currency](std::int64_t amount) { return AddingCommaToNumber(amount) + " " + Word(currency); },
        FullLine(gold ? TextId::BossResultGold : TextId::BossResultDerad)));
}

void PvpSeasonRewardPopup::OnHide() {
    // Told directly, as the emblem otherwise refreshes only when it is shown.
    pvpSymbolSelect->InitRatingImage();
    Hub().EndOfSeasonPvpReWard();
}

}  // namespace game
