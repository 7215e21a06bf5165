#include "shops/fairies/mana_stone_exchange.h"

#include "core/hub/data_manager.h"
#include "core/numbers/number_text.h"
#include "texts/characters.h"

namespace game {

void ManaStoneExchange::ButtonDown() {
    Hub().AddGoldAndDerad(ItemKind::Gold, -ExchangeGoldDefaultValue * mPossibleGoldNum);
    Hub().AddGoldAndDerad(ItemKind::Derad, mPossibleGoldNum);
    PlaySound(mPossibleGoldNum > 0 ? SoundName::btnSuccess : SoundName::btnClick);
    object().Hide();
}

void ManaStoneExchange::OnShow() {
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
