/*
 * Turns touches into attacks and keeps the hero's body in step with the record and with events.
 * OnUpdate uses a touch for an attack or, while a tutorial step is showing, to move the tutorial
 * on. Changes of body, worn or lent, meet in ChangeBody, which carries the automatic attacks over
 * to the new one.
 */
#include "battle/player/player.h"

#include <algorithm>

#include "battle/boosts/fairies.h"
#include "battle/boosts/fever_guage.h"
#include "battle/boosts/potion_button.h"
#include "battle/fighters/hits.h"
#include "battle/stage_calls.h"
#include "battle/training/play_main.h"
#include "core/hub/data_manager.h"
#include "engine/input/input.h"

namespace game {
namespace {

// On other stages a tap still attacks and feeds the fever gauge, but earns no gold.
bool PaysForTaps(StageCurrent stage) {
    return stage == StageCurrent::PlayMain || stage == StageCurrent::PlayBoss || stage == StageCurrent::PlayPrincess;
}

bool IsIntroOver() {
    return Record().introView == 1;
}

}  // namespace

// The record is written even while an event lends a body, so that SetModelEventOff goes back to
// the latest choice.
void Player::SetModel(int idx) {
    Record().mountBody = idx;
    if (!mBodyLent) ChangeBody(idx);
}

void Player::SetModelEventOn() {
    mBodyLent = true;
    ChangeBody(Hub().charactorChangeType);
}

void Player::SetModelEventOff() {
    mBodyLent = false;
    ChangeBody(Record().mountBody);
}

void Player::RestartFairy() const {
    if (!autoFairy || !Record().autoAttackBuy) return;
    autoFairy->onFairy = false;
    autoFairy->OnAutoAttack();
}

void Player::UpdateUI() const {
    for (const Ref<PotionButton>& potion : potionButtons) potion->Load();
    StageCalls::ShowCurrencies(*this);
    StageCalls::ShowLevel(GetHeroScript());
    StageCalls::ShowExperience(GetHeroScript());
}

void Player::OnCreate() {
    EnlistBodies(true);
    if (Hub().charactorChangeType != 0 && Hub().charactorChangeTime > 0) {
        SetModelEventOn();
    } else {
        SetModel(Record().mountBody);
    }
}

void Player::OnUpdate() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return;
    if (TapsCount()) {
        // The limit goes by place in the list, whether the touch is new or not: with a limit of 1,
        // a finger resting in the first place keeps a second one from counting.
        for (std::size_t i = 0; i < std::min(touches.size(), mTouchLimit); ++i) {
            if (touches[i].phase == TouchPhase::Began) Tap();
        }
    } else if (Input::PrimaryPressed() && IsIntroOver() && StageCalls::IsTutorialStepShowing()) {
        StageCalls::AdvanceTutorial();
    }
}

void Player::ChangeBody(int idx) {
    const HeroObject& old = GetHeroScript();
    // Has to be read before ShowBody, because GetHeroScript gives the new body from then on.
    // StartDefaultAttack relies on that and so must come after it.
    const bool attackedByDefault = old.AttacksByDefault();
    for (const auto& shot : old.attackPoint->children()) shot->Destroy();

    ShowBody(idx);
    mTouchLimit = HandsOf(idx);
    if (attackedByDefault) playMain->StartDefaultAttack();
    RestartFairy();
}

bool Player::TapsCount() const {
    const DataManager& hub = Hub();
    if (!hub.gamePlaying || Time::Scale() == 0 || hub.optionWindow) return false;
    // Off the main stage, the checks for shop, book, intro and tutorial below do not apply.
    if (!playMain) return true;
    return !hub.shopWindow && !hub.IllustratedBookWindow && IsIntroOver() && !StageCalls::IsTutorialStepShowing() &&
           !StageCalls::IsTutorialOffered();
}

void Player::Tap() const {
    if (feverGuage) feverGuage->FeverUp();
    GetHeroScript().SetAttack(true, princessGameMode);
    if (PaysForTaps(Hub().GetStageType())) Hub().AddGoldAndDerad(ItemKind::Gold, TapGold());
}

}  // namespace game
