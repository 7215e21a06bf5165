/*
 * Deals a pack whose dragons are drawn and promised at once, then lets the player turn the cards
 * over. OnShow deals every card, makes one promise for them all and tells each card whether its
 * dragon found room. Turning a card plays its animation and counts towards the exit button, but
 * pays nothing. The payment comes when the window hides.
 */
#include "shops/dragons/dragon_pack.h"

#include "core/hub/data_manager.h"
#include "core/hub/prize.h"
#include "core/sound/sound_play.h"
#include "shops/dragons/dragons.h"
#include "shops/dragons/pet_store_btn.h"
#include "texts/dragons.h"

namespace game {
namespace {

/// The rolls, out of 100, from which a card is of the second tier and of the third.
constexpr float kDrakeRoll = 85;
constexpr float kElderRoll = 95;

/// A card is worth this share of the pack's price.
constexpr int kCardsPerPack = 10;
constexpr float kTurnFrameSeconds = 0.05f;
constexpr float kEffectFrameSeconds = 0.02f;

// Each bound belongs to the higher tier: a roll of 84.9 is tier 0, 85 is tier 1 and 95 is tier 2.
// A roll of 90 therefore draws from PetId 4 upwards.
int GetDragon(float roll) {
    const int tier = roll < kDrakeRoll ? 0 : roll < kElderRoll ? 1 : 2;
    return FirstDragonOf(tier) + Random::Range(0, kDragonKinds);
}

}  // namespace

void DragonPackPopupWindow::OpenCard() {
    ++mOpenCard;
    ShowWayOut();
}

void DragonPackPopupWindow::OnShow() {
    // Reset before ShowWayOut, which would otherwise judge the new pack by the old count.
    mOpenCard = 0;
    ShowWayOut();
    Prize prize;
    for (const Ref<DragonCardPackContent>& card : cards) prize.dragons.push_back(card->Deal());
    const Prize paid = PromisePrize(prize, {.derad = price / kCardsPerPack});
    // Relies on the paid dragons keeping the order of the cards: entry i answers for card i.
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetKindFull(paid.dragons[i] == PetId::None);
}

void DragonPackPopupWindow::OnHide() {
    // If it went with the shop, it must not come back with it as a new pack.
    object().Hide();
    PayPromisedPrize();
    petShopContentSpawn->Load();
}

void DragonPackPopupWindow::ShowWayOut() const {
    // Compared with the cards actually in the list; kCardsPerPack only divides the price.
    exitButton->SetActive(mOpenCard == cards.size());
    hint->SetActive(!exitButton->IsActive());
}

// Leaves mKindFull alone, because the window can set it only after all cards are dealt and
// promised.
int DragonCardPackContent::Deal() {
    mUseCard = false;
    cardImg->sprite = dragonPackPopupWindow->cardBagicSprite;
    cardImg->colour = kWhite;
    effectImg->object().Hide();
    nameText->Set("");
    for (const Ref<Object>& fanfare : fanfares) fanfare->Hide();
    mRoll = Random::Range(0.f, 100.f);
    mRandNum = GetDragon(mRoll);
    return mRandNum;
}

void DragonCardPackContent::ButtonDown() {
    // A second press would count the card twice and bring up the exit with another card still face
    // down.
    if (mUseCard) return;
    Use();
    dragonPackPopupWindow->OpenCard();
    soundPlay->PlaySound();
    Start(CardRoate());
    Start(CardEffect());
}

void DragonCardPackContent::OnHide() {
    // A card that was turned has logged its roll already, so each draw is logged once.
    if (!mUseCard) Use();
}

void DragonCardPackContent::Use() {
    mUseCard = true;
    Log::Info("드래곤 뽑기:{}", mRoll);
}

Routine DragonCardPackContent::CardRoate() {
    for (const Sprite& frame : dragonPackPopupWindow->cardRotateAniList) {
        co_await Seconds(kTurnFrameSeconds);
        cardImg->sprite = frame;
    }
    // The face replaces the last turning frame. Name, tint and fanfare wait until here so that
    // they don't give the dragon away early.
    cardImg->sprite = dragonPackPopupWindow->cardDragonList.at(mRandNum);
    if (mKindFull) {
        cardImg->colour = dragonPackPopupWindow->kindFullTint;
        nameText->Set(Word(TextId::PackKindFull));
    } else {
        nameText->Set(Word(DragonText(TextId::DragonNameFirst, mRandNum)));
        fanfares.at(DragonTier(mRandNum))->Show();
    }
}

Routine DragonCardPackContent::CardEffect() {
    // Set before the image is shown, or the last frame of an earlier flash would be seen during
    // the first wait.
    effectImg->sprite = dragonPackPopupWindow->cardEffectList.front();
    effectImg->object().Show();
    for (const Sprite& frame : dragonPackPopupWindow->cardEffectList) {
        co_await Seconds(kEffectFrameSeconds);
        effectImg->sprite = frame;
    }
    effectImg->object().Hide();
}

}  // namespace game
