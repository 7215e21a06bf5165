/*
 * Lets the hero into the hard tower from five rebirths on, telling the loading manager before the
 * scene loads.
 */
#include "modes/tower/princess_event_btn.h"

#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"

namespace game {

void PrincessEventBtn::BtnDown() {
    if (Record().rebirth < kHardRebirths) {
        caution->Show();
        return;
    }
    Hub().loadingManager->HardPrincess();
    LoadScene(SceneName::Tower);
}

}  // namespace game
