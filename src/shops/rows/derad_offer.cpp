/*
 * Sells one thing for Derad and checks every frame whether it is still affordable or already
 * owned.
 */
#include "shops/rows/derad_offer.h"

#include "core/hub/data_manager.h"
#include "core/names.h"
#include "core/numbers/number_text.h"
#include "shops/rows/price.h"
#include "shops/widgets/record_texts.h"

namespace game {

void DeradOffer::Buy() {
    if (!Price{PayMent::Derad, price}.Pay()) return;
    // Granting comes before saving, so that the save holds both the payment and what it bought.
    grant();
    Record().Save();
    PlaySound(SoundName::btnSuccess);
    FindWithTag<TextDerad>(Tag::TextDeradShop)->Load();
    Refresh();
}

void DeradOffer::OnShow() {
    priceText->Set(AddingCommaToNumber(price));
    Refresh();
}

void DeradOffer::Refresh() {
    ChangeBtnImg(*button, Price{PayMent::Derad, price}.CanBePaid() ? affordableLook : tooDearLook);
    if (isOwned && isOwned()) object().Hide();
}

}  // namespace game
