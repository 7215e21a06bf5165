#include "scenes/main/main_scene.h"

#include "scenes/common/world_root.h"
#include "scenes/start/start_screens.h"

namespace game {

void BuildMainScene(Object& scene) {
    AddWorldRoot(scene);
    AddStartScreens(scene);
}

}  // namespace game
