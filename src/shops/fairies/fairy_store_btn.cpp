/*
 * Shows a fairy as owned once her flag in the player record is set, whether by a grant here or by
 * other code, which a poll once a second notices while the row is shown.
 */
#include "shops/fairies/fairy_store_btn.h"

#include <array>

#include "core/hub/data_manager.h"
#include "texts/characters.h"

namespace game {

void FairyStoreBtn::BuyFairy() {
    if (Hub().charactorChange) return caution->Show();
    if (fiaryType == FiaryType::manaStone && IsOwned() && manastoneFairyExchangeWindow) {
        PlaySound(SoundName::btnClick);
        manastoneFairyExchangeWindow->Show();
    }
}

void FairyStoreBtn::Grant() {
    Flag() = true;
    ShowOwned();
}

// Ends at the first check that finds her owned, at once if she already is.
Routine FairyStoreBtn::OnBuyFairy() {
    while (!IsOwned()) co_await Seconds(1);
    ShowOwned();
}

void FairyStoreBtn::ShowOwned() const {
    if (fiaryType == FiaryType::manaStone) {
        ChangeBtnImg(*button, exchangeLook);
        text->Set(Word(TextId::FairyExchange));
    } else {
        button->interactable = false;
        text->Set(Word(TextId::FairyOwned));
    }
}

bool& FairyStoreBtn::Flag() const {
    // The order must match that of FiaryType, whose value picks the entry. The result refers into
    // the record, so assigning to it changes the player's data.
    static constexpr std::array kFlags{&PlayerFields::autoAttackBuy, &PlayerFields::potionFairyBuy,
                                       &PlayerFields::manaStoneFairyBuy, &PlayerFields::weaponFairyBuy};
    return Record().*kFlags.at(Index(fiaryType));
}

}  // namespace game
