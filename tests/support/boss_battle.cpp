/*
 * Goes from the main stage into a boss battle by pressing the buttons on the way and waiting for
 * the scene.
 */
#include "support/boss_battle.h"

#include <array>

namespace game {

void EnterBossBattle(Game& game, BossKind kind) {
    // Indexed by BossKind, so the order must follow the enum: Siege, 1, picks BossBattleStage.
    static constexpr std::array kCards{"BtnBoss.BossBattleBagic", "BtnBoss.BossBattleStage",
                                       "BtnBoss.BossBattleDragon"};
    game.WaitUntil(
        "the boss button opens", [&] { return game.IsEnabled("BtnBoss.ButtonDown"); }, 130);
    game.Press("BtnBoss.ButtonDown");
    game.Press(kCards.at(Index(kind)));
    game.WaitForScene(SceneName::Boss);
}

void StartBossBattle(Game& game, BossKind kind) {
    EnterBossBattle(game, kind);
    // The help does not open every time, and Hide can be pressed only when it is listed.
    if (game.HasButton("Hide")) game.Press("Hide");
}

}  // namespace game
