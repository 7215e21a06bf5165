/*
 * Leads into a duel: both buttons end in Search, which swaps the choice for a waiting notice and
 * loads the duel scene five seconds later.
 */
#include "modes/duel/battle_event_window.h"

#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kSearchSeconds = 5;

}  // namespace

void BattleEventWindow::ButtonDownNomal() {
    Search();
}

void BattleEventWindow::ButtonDownGuild() {
    if (Record().rebirth < kGuildRebirths) {
        // Below two rebirths the window stays open and no search starts.
        caution->Show();
        return;
    }
    Hub().loadingManager->GuildPvp();
    Search();
}

void BattleEventWindow::NextStage() {
    LoadScene(SceneName::Duel);
}

void BattleEventWindow::Search() {
    object().Hide();
    FindUserPopupWindow->Show();
    After(kSearchSeconds, &BattleEventWindow::NextStage);
}

}  // namespace game
