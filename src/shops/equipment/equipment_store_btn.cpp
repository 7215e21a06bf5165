/*
 * Drives one row of an equipment shop, whose state follows from comparing its place in the table
 * with the highest piece in the player record. Loading an unlocked row reads its piece from the
 * table, fills the texts and then chooses the button's look. A press either changes what is worn
 * or pays for the next piece, which raises the record, opens the following row and puts the new
 * piece on.
 */
#include "shops/equipment/equipment_store_btn.h"

#include "core/hub/data_manager.h"
#include "core/names.h"
#include "shops/characters/character_store_preview.h"
#include "shops/rows/tab_container.h"
#include "texts/common.h"
#include "texts/equipment.h"

namespace game {

void EquipmentStoreBtn::Init(bool open, int idx) {
    mIdx = idx;
    if (open) Load();
}

void EquipmentStoreBtn::Load() {
    // With piece 4 as the highest bought, rows 0 to 5 read their piece here, while row 6 and later
    // keep the fields they had.
    if (!IsLocked()) {
        mPiece = mKind.piece(*mIdx);
        buyButton->interactable = true;
        targetImg->sprite = mPiece.picture;
        veil->SetEnabled(false);
        SetUI();
    }
    ApplyUI();
    LoadCounters();
}

void EquipmentStoreBtn::ApplyUI() {
    if (!IsBought()) {
        ChangeBtnImg(GetPrice().CanBePaid() ? looks.affordable : looks.tooDear);
        mBtnText->Set(Word(TextId::EquipmentBuy));
        return;
    }
    const bool worn = mIdx == Record().*mKind.worn;
    ChangeBtnImg(worn ? looks.worn : looks.bought);
    mBtnText->Set(Word(worn ? TextId::EquipmentEquipped : TextId::EquipmentEquip));
}

void EquipmentStoreBtn::Buy() {
    if (IsBought()) {
        if (mIdx != Record().*mKind.worn) {
            Wear();
            PlaySound(SoundName::btnClick);
        }
    } else if (PayForOffer()) {
        Purchase();
    }
    Load();
    if (const auto preview = FindWithTag<CharacterStorePreview>(Tag::CharacterStorePreview)) preview->Load();
}

void EquipmentStoreBtn::OnCreate() {
    StoreButton::OnCreate();
    // Must run before the first load puts a real picture in its place, since a later showing
    // restores this one.
    mLockedPicture = targetImg->sprite;
}

void EquipmentStoreBtn::OnShow() {
    // Nobody sees the showing with which the scene starts.
    if (!mIdx) return;
    // Loading leaves the piece of a locked row alone, so the row is cleared first and an unlocked
    // one then filled again.
    ShowLocked();
    Load();
}

bool EquipmentStoreBtn::IsBought() const {
    return *mIdx <= Record().*mKind.highest;
}

bool EquipmentStoreBtn::IsLocked() const {
    return *mIdx > Record().*mKind.highest + 1;
}

// Gold has to exceed the price, so a piece for 100 needs 101, whereas exactly 100 Derad is enough.
Price EquipmentStoreBtn::GetPrice() const {
    return {.currency = mKind.currency,
            .amount = mPiece.price,
            .needsMore = mKind.currency == PayMent::Coin,
            .isTutorialWeapon = mKind.item == ItemKind::Weapon};
}

std::optional<Price> EquipmentStoreBtn::Offer() const {
    if (IsBought() || IsLocked()) return std::nullopt;
    return GetPrice();
}

void EquipmentStoreBtn::ShowLocked() {
    mPiece = {.name = kUnknown};
    targetImg->sprite = mLockedPicture;
    veil->SetEnabled(true);
    SetUI();
    mBtnText->Set(Word(mKind.lockedLabel));
    buyButton->interactable = false;
}

void EquipmentStoreBtn::SetUI() const {
    // Zero power marks a piece that has not been read from the table, and its numbers then show as
    // unknown.
    const bool known = mPiece.power != 0;
    const auto number = [known](std::int64_t value) { return known ? std::to_string(value) : kUnknown; };
    const std::string unit = Word(TextId::AmountUnit);
    const int priceLabel = mKind.currency == PayMent::Coin ? TextId::EquipmentPriceGold : TextId::EquipmentPriceDerad;

    titleText->Set(mPiece.name);
    lvText->Set(Heading(mKind.powerLabel) + number(mPiece.power));
    explanText->Set(Heading(mKind.incomeLabel) + number(mPiece.getCoin) + unit);
    buyText->Set(known && IsBought() ? "" : Heading(priceLabel) + number(mPiece.price) + unit);
}

void EquipmentStoreBtn::Purchase() {
    // The record rises first, because the rows reloaded below compare themselves with it.
    Record().*mKind.highest = *mIdx;
    Hub().AddItem(mKind.item, *mIdx, 0);
    const auto next = static_cast<std::size_t>(*mIdx) + 1;
    // The last piece of the table has no row after it to open.
    if (next < mContainer->list.size()) mContainer->list[next]->Load();
    Wear();
    Celebrate();
}

void EquipmentStoreBtn::Wear() {
    // The record already names the new piece when the old row reloads, so that row shows itself as
    // bought and no longer worn.
    const int wornBefore = std::exchange(Record().*mKind.worn, *mIdx);
    mKind.wear(*mIdx);
    mContainer->list.at(wornBefore)->Load();
}

}  // namespace game
