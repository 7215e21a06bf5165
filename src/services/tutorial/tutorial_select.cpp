/*
 * Asks about the tutorial only before SetGoldGoal; otherwise it goes straight to Ok, which waits a
 * frame, starts the controller and hides this object.
 */
#include "services/tutorial/tutorial_select.h"

#include "core/flow/pause.h"
#include "core/hub/data_manager.h"
#include "core/tutorial_steps.h"
#include "services/tutorial/tutorial_controllor.h"

namespace game {

void TutorialSelect::No() {
    tutorialControllor->Skip();
    object().Hide();
}

void TutorialSelect::OnShow() {
    if (Record().tutorialView == 1 || Record().tutorialViewCount >= TutorialStep::SetGoldGoal) return Ok();
    window->Show();
    Pause::Hold(*this);
    onSelect = true;
}

void TutorialSelect::OnHide() {
    onSelect = false;
    // Also runs when no question was asked, so Release can come without a Hold.
    Pause::Release(*this);
}

Routine TutorialSelect::OkCol() {
    co_await NextFrame();
    tutorialControllor->StartTutorial();
    object().Hide();
}

}  // namespace game
