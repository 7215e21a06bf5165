/*
 * Holds the steps that gold results share: opening on one panel, paying, wording the gold line and
 * offering the video. A derived window sets `coin` before PayCoin, and asks for its line
 * afterwards, since CoinLine reads `gained`.
 */
#include "modes/results/gold_result_popup.h"

#include "core/hub/data_manager.h"
#include "core/hub/prize.h"
#include "core/hub/prize_line.h"
#include "services/adverts/video_ads_manager.h"
#include "texts/modes.h"

namespace game {

void GoldResultPopup::Reward() {
    PlaySound(SoundName::btnClick);
    Hub().videoAdsManager->ShowAds(*this, &GoldResultPopup::RewardSuc);
}

void GoldResultPopup::Open(bool won, Object& panel, int leftTextId, int rightTextId) {
    winGame = won;
    LeftButtonT->Set(Word(leftTextId));
    RightButtonT->Set(Word(rightTextId));
    object().Show();
    panel.Show();
}

void GoldResultPopup::OfferVideoForGold(std::int64_t gold) {
    if (!PaysMoreThan({.gold = gold}, {})) WithdrawVideo();
}

void GoldResultPopup::PayCoin() {
    // Adds up over the calls, so after a second payment CoinLine can set the gain of both against
    // the whole sum won.
    gained = SaturatingAdd(gained, PayPrize({.gold = coin}).gold);
}

std::string GoldResultPopup::CoinLine(std::int64_t won, int beforeId, int afterId) const {
    const auto sentence = [&](std::int64_t amount) {
        return Word(beforeId) + " " + AddingCommaToNumber(amount) + Word(afterId);
    };
    return PrizeLine(won, gained, sentence, FullLine(TextId::BossResultGold));
}

}  // namespace game
