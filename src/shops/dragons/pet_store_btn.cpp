/*
 * Fills the pet shop's rows with the owned dragons in PetId order and lets a row make its dragon
 * the pet. The rows share a cursor in the hub: the shop resets it, and each row's Load takes the
 * next owned kind from it. Rows therefore have to be loaded together and in order, after a reset.
 */
#include "shops/dragons/pet_store_btn.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "core/numbers/number_text.h"
#include "shops/dragons/dragons.h"
#include "texts/dragons.h"

namespace game {
namespace {

/// Moves the cursor that the rows share past the dragon found.
int TakeNextOwnedDragon() {
    int& cursor = Hub().currentDragonLoadNum;
    while (cursor < kDragonCount && Record().dragonList.at(cursor) == 0) ++cursor;
    // With only dragons 1 and 6 owned, the first row gets 1 and leaves the cursor at 2, the second
    // gets 6, and later rows get None.
    return cursor < kDragonCount ? cursor++ : PetId::None;
}

}  // namespace

void PetShopContentSpawn::Load() const {
    // Without the reset the rows would go on from where the last load stopped and miss the earlier
    // dragons.
    Hub().currentDragonLoadNum = 0;
    LoadRows();
    LoadDragonEgg();
}

void PetShopContentSpawn::LoadDragonEgg() const {
    dragonEggNumtext->Set(AddingCommaToNumber(Record().dragonEggNum));
}

void PetStoreBtn::Load() {
    mCurrentEggNum = TakeNextOwnedDragon();
    const bool hasDragon = mCurrentEggNum != PetId::None;
    for (Object* part : {&lvText->object(), &explanText->object(), &buyButton->object(), &RankIcon->object(),
                         HaveNumBackGround.Get()}) {
        part->SetActive(hasDragon);
    }
    emptyHint->SetActive(!hasDragon);
    hasDragon ? ShowDragon() : ShowEmpty();
}

void PetStoreBtn::ButtonDown() {
    Record().petDragonNum = mCurrentEggNum;
    Hub().player->GetHeroScript().LoadPet();
    PlaySound(SoundName::btnClick);
    // Reloads the whole shop: the former pet's button must change too, and this row alone would
    // take a wrong dragon from the cursor.
    mPetShop->Load();
}

void PetStoreBtn::OnCreate() {
    StoreButton::OnCreate();
    // ShowDragon takes its looks and pictures from the shop, so it must be found before a dragon
    // is shown.
    mPetShop = object().FindInParents<PetShopContentSpawn>();
}

void PetStoreBtn::ShowDragon() const {
    const int dragon = mCurrentEggNum;
    const bool isPet = dragon == Record().petDragonNum;
    ChangeBtnImg(isPet ? mPetShop->changeLook : mPetShop->defaultLook);
    mBtnText->Set(Word(isPet ? TextId::PetChosen : TextId::PetChoose));
    // Each dragon has three texts in a row, so the name of dragon 5 is at DragonNameFirst + 15.
    titleText->Set(Word(DragonText(TextId::DragonNameFirst, dragon)));
    lvText->Set(Word(DragonText(TextId::DragonShotFirst, dragon)));
    explanText->Set(Word(DragonText(TextId::DragonGiftFirst, dragon)));
    RankIcon->sprite = mPetShop->rankSprite.at(DragonTier(dragon));
    MainSprite->sprite = mPetShop->dragonSprite.at(dragon);
    tile->colour = mPetShop->dragonTile.at(dragon);
    HaveNumText->Set(std::to_string(Record().dragonList.at(dragon)));
}

void PetStoreBtn::ShowEmpty() const {
    titleText->Set(Word(TextId::PetEmptySlot));
    MainSprite->sprite = BagicSprite;
    tile->colour = BagicTile;
}

}  // namespace game
