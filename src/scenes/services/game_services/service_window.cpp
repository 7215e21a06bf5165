/*
 * Makes the shown window that the service screens fill. Its close button does not hide the window
 * itself: it clicks, and then tells the services to close.
 */
#include "core/hub/data_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/services/game_services/service_screens.h"

namespace game {

Window AddServiceWindow(Object& root, platform::LocalGameServices& services, std::string closeName) {
    const Window window =
        AddWindow(AddCanvas(root, "Canvas", Layer::Notices), "Window", Place::Centred({1040, 590}, {0, -14}));
    window.root.Show();
    const auto close = [&services] {
        PlaySound(SoundName::btnClick);
        services.Close();
    };
    AddCloseButton(window, {std::move(closeName), close});
    return window;
}

}  // namespace game
