/*
 * Gives the rows of the shop what they share. On creation a row looks up its texts and its
 * container; after that, checking and paying both start from the virtual Offer, so a row that
 * sells has only to override that. Without an override there is no offer, and both answer false.
 */
#include "shops/rows/store_button.h"

#include "core/hub/data_manager.h"
#include "core/names.h"
#include "shops/rows/tab_container.h"
#include "shops/widgets/record_texts.h"

namespace game {

void StoreButton::OnCreate() {
    if (buyButton) mBtnText = buyButton->object().FindInChildren<Text>();
    mContainer = object().FindInParents<TabContainer>();
    mTextGold = FindWithTag<TextGold>(Tag::TextGoldShop);
    mTextDerad = FindWithTag<TextDerad>(Tag::TextDeradShop);
}

bool StoreButton::CheckBuyAvailableItem() const {
    const std::optional<Price> offer = Offer();
    return offer && offer->CanBePaid();
}

bool StoreButton::PayForOffer() const {
    const std::optional<Price> offer = Offer();
    return offer && offer->Pay();
}

void StoreButton::LoadCounters() const {
    if (mTextGold) mTextGold->Load();
    if (mTextDerad) mTextDerad->Load();
}

void StoreButton::Celebrate() const {
    PlaySound(SoundName::btnSuccess);
    cheer();
}

void StoreButton::ReloadTab() const {
    // A row that was created outside a container simply has no neighbours to refresh.
    if (mContainer) mContainer->Relaod();
}

std::string StoreButton::Heading(int textId) {
    return Word(textId) + ": ";
}

}  // namespace game
