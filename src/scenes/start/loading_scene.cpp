#include "scenes/start/loading_scene.h"

#include "core/flow/loading_notice.h"
#include "scenes/common/world_root.h"

namespace game {

void BuildLoadingScene(Object& scene) {
    AddWorldRoot(scene).object.Add<PlayLoading>();
}

}  // namespace game
