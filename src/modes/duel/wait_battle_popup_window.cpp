/*
 * Runs the duel's countdown from 3 while holding the pause from OnShow to OnHide.
 */
#include "modes/duel/wait_battle_popup_window.h"

#include "core/flow/pause.h"
#include "core/hub/data_manager.h"
#include "texts/modes.h"

namespace game {
namespace {

constexpr int kCountFrom = 3;

}  // namespace

void WaitBattlePopupWindow::OnShow() {
    Pause::Hold(*this);
    vsPlayer->Set(vsPlayerLv->Get() + " " + vsPlayerName->Get() + Word(TextId::DuelChallenge));
    Start(&WaitBattlePopupWindow::CountDown);
}

void WaitBattlePopupWindow::OnHide() {
    Pause::Release(*this);
}

Routine WaitBattlePopupWindow::CountDown() {
    for (int count = kCountFrom; count > 0; --count) {
        countDown->Set(std::to_string(count) + Word(TextId::DuelCountdown));
        countDown->object().Show();
        // Real seconds, because the countdown has to go on while play is paused.
        co_await RealSeconds(1);
        countDown->object().Hide();
    }
    startSignal->Show();
    // Hiding the window releases the pause through OnHide, so this comes last, with the start
    // signal already up.
    object().Hide();
}

}  // namespace game
