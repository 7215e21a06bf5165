/*
 * Settles a duel in gold and rating. Win or Lose fixes coin as a share of the gold then held,
 * moves that sum and offers a video for it. RewardSuc works from the same coin, so it has to come
 * after one of them.
 */
#include "modes/duel/pvp_clear_popup_window.h"

#include "core/hub/data_manager.h"
#include "texts/modes.h"

namespace game {
namespace {

constexpr float kShareWon = 0.2f;
constexpr float kShareLost = 0.1f;

}  // namespace

void PvpClearPopupWIndow::Win() {
    Open(true, *WinObj, TextId::DuelLeave, TextId::DuelVideoDouble);
    // Taken before PayCoin, so that the prize does not swell its own share: 1,000 gold held gives
    // 200.
    coin = Scaled(Record().gold, kShareWon);
    PayCoin();
    ShowPrize(coin);
    Increase(Record().level);
    OfferVideoForGold(coin);
    WinPointText->Set(fmt::format("{} {} {}!", Word(TextId::RatingChange), Hub().WinPvp(), Word(TextId::RatingGained)));
}

void PvpClearPopupWIndow::Lose() {
    Open(false, *LoseObj, TextId::DuelLeave, TextId::DuelVideoRefund);
    // Stays positive, as RewardSuc adds it back unchanged.
    coin = Scaled(Record().gold, kShareLost);
    Hub().AddGoldAndDerad(ItemKind::Gold, -coin);
    // The refund.
    OfferVideoForGold(coin);
    LosePointText->Set(
        fmt::format("{} -{} {}!", Word(TextId::RatingChange), Hub().LosePvp(), Word(TextId::RatingLost)));
}

void PvpClearPopupWIndow::BackPlayMainState() {
    PlaySound(SoundName::btnClick);
    LoadScene(SceneName::Main);
}

void PvpClearPopupWIndow::RewardSuc() {
    if (winGame) {
        // Win has paid coin once already, so a second payment makes up the doubled sum shown: 200
        // and 200 read as 400.
        PayCoin();
        ShowPrize(SaturatingMultiply(coin, 2));
    } else {
        Hub().AddGoldAndDerad(ItemKind::Gold, coin);
        loseGetCoinText->Set(Word(TextId::DuelRefunded));
    }
    WithdrawVideo();
}

void PvpClearPopupWIndow::ShowPrize(std::int64_t gold) {
    WinGetCoinText->Set(CoinLine(gold, TextId::DuelPrizeBefore, TextId::DuelPrizeAfter));
}

}  // namespace game
