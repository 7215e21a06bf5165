/*
 * Offers as much Derad as the player's gold buys in whole units, computed when the window opens,
 * and trades that amount on a press. Whatever the outcome, the press closes the window.
 */
#include "shops/fairies/mana_stone_exchange.h"

#include "core/hub/data_manager.h"
#include "core/numbers/number_text.h"
#include "shops/rows/price.h"
#include "texts/characters.h"

namespace game {

void ManaStoneExchange::ButtonDown() {
    const Price price{PayMent::Coin, ExchangeGoldDefaultValue * mPossibleGoldNum};
    // The gold is tested again because the offer dates from the opening and the holding may have
    // shrunk since.
    const bool trades = mPossibleGoldNum > 0 && price.CanBePaid();
    if (trades) {
        // Unlike a purchase, it also takes the gold out of the lifetime total.
        Hub().AddGoldAndDerad(ItemKind::Gold, -price.amount);
        Hub().AddGoldAndDerad(ItemKind::Derad, mPossibleGoldNum);
    }
    PlaySound(trades ? SoundName::btnSuccess : SoundName::btnClick);
    object().Hide();
}

void ManaStoneExchange::OnShow() {
    // Whole division drops the rest: at the default rate 12,300,000,000 gold offers 2 Derad for
    // 10,000,000,000, and 2,300,000,000 stays with the player.
    mPossibleGoldNum = Record().gold / ExchangeGoldDefaultValue;
    deradText->Set(AddingCommaToNumber(mPossibleGoldNum));
    if (mPossibleGoldNum > 0) return goldText->Set(AddingCommaToNumber(ExchangeGoldDefaultValue * mPossibleGoldNum));

    goldText->Set(AddingCommaToNumber(Record().gold));
    caution->FindInChildren<Text>()->Set(fmt::format("{} {}: {}", Word(TextId::ExchangeTooLittleGold),
                                                     Word(TextId::ExchangeRate),
                                                     AddingCommaToNumber(ExchangeGoldDefaultValue)));
    caution->Show();
}

}  // namespace game
