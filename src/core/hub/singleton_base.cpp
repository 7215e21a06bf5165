/*
 * Builds a named object under the world's persistent root, with `build` adding its components.
 */
#include "core/hub/singleton_base.h"

#include "engine/world.h"

namespace game {

void CreatePersistent(std::string name, const std::function<void(Object&)>& build) {
    World& world = World::Current();
    world.Build(world.PersistentRoot(), std::move(name), build);
}

}  // namespace game
