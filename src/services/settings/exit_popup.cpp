#include "services/settings/exit_popup.h"

#include "core/flavour.h"
#include "core/flow/pause.h"
#include "core/hub/data_manager.h"
#include "engine/world.h"
#include "services/settings/links.h"

namespace game {

void ExitPopup::OnCreate() {
    if (IsGoogle(Hub().storeType)) return;
    image->object().Hide();
    text->object().SetLocalPosition({});
}

void ExitPopup::OnShow() {
    Record().Save();
    Pause::Hold(*this);
    if (IsGoogle(Hub().storeType)) image->sprite = pellham;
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
    if (IsGoogle(Hub().storeType) && !OpenNamedLink("partnerGame")) noLinkNotice->Show();
}

}  // namespace game
