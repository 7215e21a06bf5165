/*
 * Tells the hub of each result window shown; an override of OnShow has to call this one.
 */
#include "modes/results/result_popup.h"

#include "core/hub/data_manager.h"

namespace game {

void ResultPopup::OnShow() {
    Hub().ShowPlayAds();
}

}  // namespace game
