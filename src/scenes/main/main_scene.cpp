#include "scenes/main/main_scene.h"

#include "scenes/common/world_root.h"

namespace game {

void BuildMainScene(Object& scene) {
    AddWorldRoot(scene);
}

}  // namespace game
