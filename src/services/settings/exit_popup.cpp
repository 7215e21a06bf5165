/*
 * Opening the popup saves the record, reports the result and holds the pause, which OnHide
 * releases. While it is open, a routine renews the report each frame, so later saves show too.
 * ShowsPromotion decides both the layout on creation and the picture on opening.
 */
#include "services/settings/exit_popup.h"

#include "core/flavour.h"
#include "core/flow/pause.h"
#include "core/hub/data_manager.h"
#include "engine/world.h"
#include "services/promotion/entry_points.h"
#include "services/settings/links.h"

namespace game {

bool ExitPopup::ShowsPromotion() {
    return IsGoogle(Hub().storeType) && AllowsPartnerOffers(PartnerAddress::Page);
}

void ExitPopup::OnCreate() {
    if (ShowsPromotion()) return;
    image->object().Hide();
    // With the picture gone, the question moves to the local origin.
    text->object().SetLocalPosition({});
}

void ExitPopup::OnShow() {
    // Saving comes first, so that the line shown at once speaks of this save.
    Record().Save();
    TellOfLastSave();
    Start(FollowSaves());
    Pause::Hold(*this);
    if (ShowsPromotion()) image->sprite = pellham;
}

// A routine, as the save notice's watch is, so that the line and the notice change in the same frame.
Routine ExitPopup::FollowSaves() {
    while (true) {
        co_await NextFrame();
        TellOfLastSave();
    }
}

void ExitPopup::TellOfLastSave() {
    const bool saved = !Record().saveFailure;
    savedLine->SetActive(saved);
    notSavedLine->SetActive(!saved);
}

void ExitPopup::OnHide() {
    noLinkNotice->Hide();
    Pause::Release(*this);
}

void ExitPopup::Yes() {
    World::Current().RequestQuit();
}

void ExitPopup::No() {
    object().Hide();
}

void ExitPopup::LinkDown() {
    // The store is tested first, so on other flavours a tap neither opens a page nor shows the
    // notice.
    if (IsGoogle(Hub().storeType) && !OpenNamedLink(kPartnerGameLink)) noLinkNotice->Show();
}

}  // namespace game
