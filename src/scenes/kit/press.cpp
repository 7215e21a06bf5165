/*
 * Builds presses whose action needs more than a plain method call. `Clicking` wraps another press
 * and keeps its name, so the sound plays before the wrapped action runs.
 */
#include "scenes/kit/press.h"

#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"
#include "services/animation/removers.h"

namespace game {

Press Shows(Component& window) {
    // Silent by itself, unlike `Hides` and `LoadsScene`; wrap it in `Clicking` for a sound.
    return {fmt::format("Show({})", TypeName(typeid(window))), [target = Ref(window.object())] { target->Show(); }};
}

Press Hides(Object& window) {
    return Clicking({"Hide", Call(window.Add<OffObject>(), &OffObject::Off)});
}

Press Clicking(Press press) {
    return {std::move(press.name), [action = std::move(press.action)] {
                PlaySound(SoundName::btnClick);
                action();
            }};
}

Press LoadsScene(std::string scene) {
    return {fmt::format("LoadScene({})", scene), [scene] {
                PlaySound(SoundName::btnClick);
                Hub().loadingManager->LoadScene(scene);
            }};
}

}  // namespace game
