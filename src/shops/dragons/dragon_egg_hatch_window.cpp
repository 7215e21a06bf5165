/*
 * Draws one dragon, promises it as a prize and plays an opening before paying it out. Eggs and
 * evolutions both enter through HacthDragon, which settles the result before the animation starts.
 * NewDragon steps through the effect while ShakeXYpos runs beside it, then NewHacthDragon grants
 * the dragon and closes the window after a pause. If the window hides earlier, OnHide grants it
 * instead. An empty mDragon marks that nothing is left to grant.
 */
#include "shops/dragons/dragon_egg_hatch_window.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "core/hub/prize.h"
#include "core/sound/sound_play.h"
#include "shops/dragons/dragons.h"
#include "shops/dragons/pet_store_btn.h"
#include "texts/dragons.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 0.05f;
/// With this frame of the effect the dragon takes the egg's place.
constexpr std::size_t kRevealFrame = 12;
constexpr float kShakePower = 12.5f;
constexpr Vec3 kEggPlace{0, 15, 0};
constexpr float kResultSeconds = 2;

// Evolved texts start with the second tier, so dragon 5 uses EvolvedFirst + 5 - 4, the second of
// them.
int AnnouncementOf(int dragon) {
    return DragonTier(dragon) == 0 ? TextId::HatchedFirst + dragon : TextId::EvolvedFirst + dragon - FirstDragonOf(1);
}

/// An evolution may have taken the last of the pet's kind.
void DismissPetIfUsedUp() {
    // A reference, so clearing it below changes the record itself.
    int& pet = Record().petDragonNum;
    if (pet == PetId::None || Record().dragonList.at(pet) > 0) return;
    pet = PetId::None;
    Hub().player->GetHeroScript().LoadPet();
}

}  // namespace

void DragonEggHatchWindow::ButtonDown() {
    if (Record().dragonEggNum < kEggsPerDragon) return caution->Show();
    Record().dragonEggNum -= kEggsPerDragon;
    HacthDragon(HacthType::Egg, {.eggs = kEggsPerDragon});
}

void DragonEggHatchWindow::HacthDragon(HacthType hacthType, const Prize& cost) {
    mHacthType = hacthType;
    ShowControls(false);
    if (hacthType != HacthType::Egg) {
        titleText->Set(Word(TextId::EvolveTitle));
        btnText->Set(Word(TextId::EvolveOpening));
        mainImage->sprite = evolveSprite;
    }
    // The enum value serves as the tier: A_Rank_Dragon is 2, so its draw starts from PetId 2 * 4 =
    // 8.
    mDragon = FirstDragonOf(Index(hacthType)) + Random::Range(0, kDragonKinds);
    // The promise answers None for a dragon without room. Knowing this before the animation lets
    // the reveal leave out the fanfare.
    mKindFull = PromisePrize({.dragons = {*mDragon}}, cost).dragons.front() == PetId::None;
    Start(NewDragon());
}

void DragonEggHatchWindow::OnShow() {
    titleText->Set(Word(TextId::HatchTitle));
    btnText->Set(Word(TextId::HatchOpening));
}

void DragonEggHatchWindow::OnHide() {
    // Or it would close the next showing.
    Cancel(&DragonEggHatchWindow::WaitOff);
    // Still set if the window closes before the opening ends, so the dragon is paid out here.
    if (mDragon) Grant();
    ShowReady();
    // Loaded after the grant, so that the list and the egg count include its outcome.
    petShopContentSpawn->Load();
}

void DragonEggHatchWindow::ShowReady() const {
    ShowControls(true);
    particleImage->object().Hide();
    for (const Ref<Object>& fanfare : fanfares) fanfare->Hide();
    mainImage->sprite = BagicEgg;
    mainImage->object().SetLocalPosition(kEggPlace);
}

void DragonEggHatchWindow::ShowControls(bool ready) const {
    for (const Ref<Object>& control : {cancelBtn, okBtn, explainText}) control->SetActive(ready);
    openningBtn->SetActive(!ready);
}

Routine DragonEggHatchWindow::NewDragon() {
    particleImage->sprite = EffectList.front();
    particleImage->object().Show();
    mShake = true;
    // mShake must already be true, or the routine would end at once.
    Start(ShakeXYpos(kShakePower));
    for (std::size_t frame = 0; frame < EffectList.size(); ++frame) {
        co_await Seconds(kFrameSeconds);
        particleImage->sprite = EffectList[frame];
        if (frame < kRevealFrame && mHacthType == HacthType::Egg) {
            // Spreads the stages evenly over the frames before the reveal: with 4 stages, frames 0
            // to 2 show stage 0 and frame 11 shows 11 * 4 / 12 = 3.
            mainImage->sprite = crackList.at(frame * crackList.size() / kRevealFrame);
        }
        if (frame == kRevealFrame) NewDragonSetImg();
    }
    particleImage->object().Hide();
    NewHacthDragon();
}

Routine DragonEggHatchWindow::ShakeXYpos(float power) {
    float reach = power;
    // The reach shrinks to nothing in about a second. The reveal, after 13 waits of 0.05 seconds,
    // normally clears mShake before that.
    while (reach > 0 && mShake && Hub().gamePlaying) {
        co_await NextFrame();
        reach -= power * Time::Delta();
        const float x = Random::InsideUnitCircle().x;
        const float y = Random::InsideUnitCircle().y;
        mainImage->object().SetLocalPosition(kEggPlace + Vec3(x, y, 0) * reach);
    }
    // The last offset is random, so the picture is put back however the loop ended.
    mainImage->object().SetLocalPosition(kEggPlace);
}

void DragonEggHatchWindow::NewDragonSetImg() {
    mShake = false;
    mainImage->sprite = SpriteList.at(mDragon.value());
    if (!mKindFull) fanfares.at(DragonTier(mDragon.value()))->Show();
}

void DragonEggHatchWindow::NewHacthDragon() {
    if (mKindFull) {
        btnText->Set(Word(TextId::HatchKindFull));
    } else {
        soundPlay->PlaySound();
        btnText->Set(Word(AnnouncementOf(mDragon.value())));
    }
    // Grant empties mDragon, so the announcement that reads it has to come first.
    Grant();
    After(kResultSeconds, &DragonEggHatchWindow::WaitOff);
}

void DragonEggHatchWindow::Grant() {
    mDragon.reset();
    PayPromisedPrize();
    // Checked after the payment, since a refunded evolution can bring the pet's kind back.
    DismissPetIfUsedUp();
}

}  // namespace game
