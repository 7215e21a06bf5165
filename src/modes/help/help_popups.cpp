/*
 * Flips the choice at each press and writes it to the record at once, as 1 for dismissed or 0 for
 * wanted.
 */
#include "modes/help/help_popups.h"

#include "core/hub/data_manager.h"

namespace game {

void HelpPopup::Toggle(int PlayerFields::*dismissed) {
    mSelect = !mSelect;
    selectButtonImg->sprite = mSelect ? unSelectSprite : selectSprite;
    Record().*dismissed = mSelect ? 1 : 0;
}

}  // namespace game
