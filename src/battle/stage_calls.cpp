/*
 * Passes news and questions from the battle on to whichever stage is running. Stage controllers
 * and the tutorial are reached through Hub().player, and a reference that is not set makes most
 * calls do nothing and the questions answer false. Hub().player itself is followed without a test,
 * so it must be set before those calls are made.
 */
#include "battle/stage_calls.h"

#include "battle/player/player.h"
#include "battle/training/play_main.h"
#include "core/hub/data_manager.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/duel/play_battle.h"
#include "modes/events/event_pd.h"
#include "modes/tower/play_princess.h"
#include "services/animation/pulses.h"
#include "services/game_services/gpg_manager.h"
#include "services/tutorial/tutorial_controllor.h"
#include "services/tutorial/tutorial_select.h"
#include "shops/widgets/text_exp.h"

namespace game::StageCalls {

void ShowCurrencies(const Player& player) {
    if (player.textGold) player.textGold->Load();
    if (player.textDerad) player.textDerad->Load();
}

void ShowLevel(const HeroObject& hero) {
    // Two links are tested, because a hero can have an experience display without a level label in
    // it.
    if (hero.textExp && hero.textExp->mTextLv) hero.textExp->mTextLv->Load();
}

void ShowExperience(const HeroObject& hero) {
    if (hero.textExp) hero.textExp->Load();
}

// The cast must carry a FadeScale. UseSoulStone releases its skill 0.01 seconds before this time,
// while the cast still exists.
float LifeOfCast(const Object& cast) {
    return cast.Find<FadeScale>()->destoryTime;
}

void SignIn() {
    Hub().gpgManager->Login();
}

void OfferEvent(const PlayMain& stage, int type) {
    if (stage.eventPD) stage.eventPD->SetType(static_cast<EventPdType>(type));
}

bool IsTutorialStepShowing() {
    const auto tutorial = Hub().player->tutorialControllor;
    return tutorial && tutorial->onTutolial;
}

bool IsTutorialOffered() {
    const auto question = Hub().player->tutorialSelect;
    return question && question->onSelect;
}

// To be called only while IsTutorialStepShowing is true, as Player::OnUpdate does, because the
// controller is not tested here.
void AdvanceTutorial() {
    // The settings and a video cover the tutorial's panels, which would go by unread.
    if (!Hub().optionWindow && !Hub().isShowReward) Hub().player->tutorialControllor->ButtonDown();
}

void EnemyReachedHero() {
    if (const auto battle = Hub().player->playBossBattle) battle->GameEnd();
}

void MainBossDied() {
    if (const auto battle = Hub().player->playBossBattle) battle->WinGameCheck();
}

void DuelWon() {
    if (const auto duel = Hub().player->playBattle) duel->PlayerWin();
}

void DuelLost() {
    if (const auto duel = Hub().player->playBattle) duel->PlayerAIWin();
}

void StrikeWall() {
    if (const auto tower = Hub().player->playPrincess) tower->Damage();
}

void StrikeWall(float share) {
    if (const auto tower = Hub().player->playPrincess) tower->Damage(share);
}

// False without a tower, and false after WallBroke until shakeAble is set again.
bool IsWallInPlace() {
    const auto tower = Hub().player->playPrincess;
    return tower && tower->shakeAble;
}

void WallBroke() {
    if (const auto tower = Hub().player->playPrincess) tower->shakeAble = false;
}

}  // namespace game::StageCalls
