#pragma once

#include "core/prelude.h"

namespace game {
class HeroObject;
class Player;
class PlayMain;
}  // namespace game

/// Every call from the battle into the modes, shops and services. Each skips what the scene lacks.
namespace game::StageCalls {

void ShowCurrencies(const Player& player);
void ShowLevel(const HeroObject& hero);
/// This is also what turns experience into levels.
void ShowExperience(const HeroObject& hero);

/// The seconds after which its animation removes a skill's cast.
float LifeOfCast(const Object& cast);

void SignIn();
/// Takes an EventPdType's number.
void OfferEvent(const PlayMain& stage, int type);

bool IsTutorialStepShowing();
bool IsTutorialOffered();
void AdvanceTutorial();

void EnemyReachedHero();
void MainBossDied();

void DuelWon();
void DuelLost();

/// A full hit on the tower's lowest wall, or a share of one.
void StrikeWall();
void StrikeWall(float share);
/// That wall has come to rest, and can be hurt.
bool IsWallInPlace();
void WallBroke();

}  // namespace game::StageCalls
