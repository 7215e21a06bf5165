#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Builds a scene under its root. No hook runs, and the scene before may still be running, so a builder reads no state.
using SceneBuilder = std::function<void(Object& root)>;

struct SceneLoad {
    /// From 0 to 1.
    float progress = 0;
    /// The new scene has replaced the old. Only persistent objects live to see it.
    bool done = false;
};

/// Builds a scene over the coming frames, then replaces the running one with it at the end of a frame, but not before
/// `minimumSeconds` of real time. A newer request replaces one that is under way.
std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name, float minimumSeconds = 0);

}  // namespace engine
