/*
 * Drives a test game from the main stage into the duel, the tower or the dungeon, and through the
 * run there. The Enter functions wait for a gated button, press their way in and return once the
 * new scene is up. BeginRun then gets time moving, and one of the two ToTheEnd functions polls
 * until gamePlaying drops.
 */
#include "support/gated_modes.h"

namespace game {
namespace {

/// The slowest of the buttons first looks at its gate after this long.
constexpr double kGateSeconds = 2.1;
constexpr double kFlightSeconds = 1.3;

// Until a button has looked at its gate, its enabled state says nothing about it, so the fixed
// wait comes before the poll.
void PressWhenOpen(Game& game, const std::string& button) {
    game.Wait(kGateSeconds);
    game.WaitUntil(button + " opens", [&] { return game.IsEnabled(button); });
    game.Press(button);
}

}  // namespace

Game Reborn(playtest::Options options) {
    // insert leaves a key alone that is there already, so a caller's own "rebirth" wins over the
    // 5.
    options.set.insert({{"rebirth", 5}, {"pvpIDPopupWindow", 1}, {"playerName", std::string("Hayseed")}});
    return Veteran(std::move(options));
}

void EnterDuel(Game& game, DuelKind kind) {
    PressWhenOpen(game, "BtnPvp.ButtonDown");
    game.Press(kind == DuelKind::Solo ? "BattleEventWindow.ButtonDownNomal" : "BattleEventWindow.ButtonDownGuild");
    game.WaitForScene(SceneName::Duel);
}

void EnterTower(Game& game, TowerKind kind) {
    PressWhenOpen(game, "BtnPrincess.ButtonDown");
    game.Press(kind == TowerKind::Normal ? "LoadScene(PlayPrincessState)" : "PrincessEventBtn.BtnDown");
    game.WaitForScene(SceneName::Tower);
}

void EnterDungeon(Game& game) {
    PressWhenOpen(game, "BtnDerad.ButtonDown");
    game.WaitForScene(SceneName::Dungeon);
}

void BeginRun(Game& game) {
    if (game.HasButton("Hide")) game.Press("Hide");
    game.WaitUntil("play begins", [] { return Time::Scale() > 0; });
}

void TakeTheBestWeapon() {
    // The cast comes before the subtraction, so an empty list gives -1 and no wrapped unsigned
    // number.
    Record().buyHeightWeapon = static_cast<int>(Hub().weaponData.list.size()) - 1;
}

void FightToTheEnd(Game& game) {
    game.WaitUntil("the run ends", [&] {
        // The condition does the fighting: each poll taps once, then reads the flag again, as that
        // very tap may have ended the run.
        if (Hub().gamePlaying) game.Attack(1, Game::kMostTapsPerSecond);
        return !Hub().gamePlaying;
    });
    game.Wait(kFlightSeconds);
}

void IdleToTheEnd(Game& game) {
    constexpr double kSlowestDuelSeconds = 300;
    game.WaitUntil(
        "the run ends", [] { return !Hub().gamePlaying; }, kSlowestDuelSeconds);
    game.Wait(kFlightSeconds);
}

}  // namespace game
