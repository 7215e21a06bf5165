/*
 * Swaps the shown screen when the local services report a change. The back key does not remove the
 * screen directly: OnUpdate saves and closes the services, and ChangeScreen, bound to their
 * onChange, handles the screen.
 */
#include "services/game_services/service_display.h"

#include <utility>

#include "core/hub/data_manager.h"
#include "engine/input/input.h"
#include "platform/game_services/local/local_game_services.h"

namespace game {

void ServiceDisplay::OnCreate() {
    mServices.onChange = Call(*this, &ServiceDisplay::ChangeScreen);
}

void ServiceDisplay::OnUpdate() {
    if (!mScreen || !mScreen->Find<InputLock>()->BackPressed()) return;
    Record().Save();
    mServices.Close();
}

void ServiceDisplay::ChangeScreen() {
    // The member is already null while the old screen is hidden and destroyed, and stays so if no
    // new look follows.
    if (const Ref<Object> closed = std::exchange(mScreen, nullptr)) {
        closed->Hide();
        closed->Destroy();
    }
    if (const Template* look = CurrentLook()) {
        mScreen = Instantiate(*look, object());
        mScreen->Add<InputLock>();
    }
    // Passes true when no screen is left.
    Hub().OnHideGame(!mScreen);
}

const Template* ServiceDisplay::CurrentLook() const {
    using Open = platform::LocalGameServices::Screen;
    switch (mServices.OpenScreen()) {
        case Open::Achievements: return &achievements;
        case Open::Leaderboards: return &leaderboards;
        case Open::SavedGames: return &savedGames;
        default: return nullptr;
    }
}

}  // namespace game
