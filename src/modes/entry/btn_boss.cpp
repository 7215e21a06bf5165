/*
 * Opens the button when the cooldown is over, and passes the chosen kind of battle to the loading
 * manager before the boss scene is loaded.
 */
#include "modes/entry/btn_boss.h"

#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"

namespace game {

void BtnBoss::OnShow() {
    mButton = object().Find<Button>();
    mButton->interactable = false;
    Start(CheckOpen());
}

Routine BtnBoss::CheckOpen() {
    co_await Seconds(1);
    if (countButton->SecondsLeft() > 0) countButton->object().Show();
    // Goes on for as long as the button is shown, since waitbossBattleStart can close it again
    // after the cooldown has ended.
    while (true) {
        mButton->interactable = countButton->IsOk && !Hub().waitbossBattleStart;
        co_await Seconds(1);
    }
}

void BtnBoss::ButtonDown() {
    // With the tutorial over the player picks a kind; before that the press leads straight to
    // BossBattleBagic.
    if (Record().tutorialView == 1) {
        EventWindow->Show();
        return;
    }
    if (Record().tutorialBossBattle == 0 && tutorialContorlor) tutorialContorlor->Hide();
    BossBattleBagic();
}

void BtnBoss::BossBattleBagic() {
    Hub().loadingManager->BossBattleBagic();
    LoadScene(SceneName::Boss);
}

void BtnBoss::BossBattleStage() {
    Hub().loadingManager->BossBattleStage();
    LoadScene(SceneName::Boss);
}

void BtnBoss::BossBattleDragon() {
    Hub().loadingManager->BossBattleDragon();
    LoadScene(SceneName::Boss);
}

}  // namespace game
