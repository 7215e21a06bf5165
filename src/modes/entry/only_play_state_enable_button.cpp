#include "modes/entry/only_play_state_enable_button.h"

#include "core/hub/data_manager.h"

namespace game {

// Reads the stage type once per showing; a later change goes unnoticed until the next.
void OnlyPlayStateEnableButton::OnShow() {
    object().Find<Button>()->interactable = Hub().GetStageType() == StageCurrent::PlayMain;
}

}  // namespace game
