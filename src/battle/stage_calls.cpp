#include "battle/stage_calls.h"

#include "battle/player/player.h"
#include "battle/training/play_main.h"
#include "core/hub/data_manager.h"
#include "shops/widgets/text_exp.h"

namespace game::StageCalls {

void ShowCurrencies(const Player& player) {
    if (player.textGold) player.textGold->Load();
    if (player.textDerad) player.textDerad->Load();
}

void ShowLevel(const HeroObject& hero) {
    if (hero.textExp && hero.textExp->mTextLv) hero.textExp->mTextLv->Load();
}

void ShowExperience(const HeroObject& hero) {
    if (hero.textExp) hero.textExp->Load();
}

void SignIn() {}

void OfferEvent(const PlayMain& /*stage*/, int /*type*/) {}

bool IsTutorialStepShowing() {
    return false;
}

bool IsTutorialOffered() {
    return false;
}

void AdvanceTutorial() {}

void EnemyReachedHero() {}

void MainBossDied() {}

void DuelWon() {}

void DuelLost() {}

void StrikeWall() {}

void StrikeWall(float /*share*/) {}

bool IsWallInPlace() {
    return false;
}

void WallBroke() {}

}  // namespace game::StageCalls
