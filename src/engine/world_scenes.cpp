/*
 * Keeps scene builders by name and swaps the world from one scene to the next, at once through
 * OpenScene or over several frames through LoadSceneAsync and AdvanceLoad. Both ways build an
 * inert tree in BuildScene and hand it to ReplaceScene, which retires the old tree and wakes the
 * new one. Between frames, mLoad holds the pending load and the status shared with its caller.
 */
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {

void World::AddScene(std::string name, SceneBuilder build) {
    mScenes[std::move(name)] = std::move(build);
}

void World::OpenScene(const std::string& name) {
    ReplaceScene(name, BuildScene(name));
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(const std::string& name, float minimumSeconds) {
    if (!mScenes.contains(name)) throw std::logic_error("There is no scene \"" + name + "\"");
    // A load still pending is dropped for the new one, and its status stops moving.
    mLoad = Load{name, Time::RealNow(), minimumSeconds, nullptr, std::make_shared<SceneLoad>()};
    return mLoad->status;
}

void World::AdvanceLoad() {
    if (!mLoad) return;
    // Building the new scene and activating it fall in different frames, so that neither frame is long.
    if (!mLoad->root) {
        mLoad->root = BuildScene(mLoad->name);
    } else if (mLoad->status->progress < 1) {
        const bool waited = HasCome(mLoad->start + mLoad->minimumSeconds, Time::RealNow());
        // With a minimum of 4 seconds and 1 gone, progress is 0.25. The scene is replaced on a
        // call after the one that sets it to 1.
        mLoad->status->progress =
            waited ? 1 : static_cast<float>(Time::RealNow() - mLoad->start) / mLoad->minimumSeconds;
    } else {
        // Emptying mLoad first means that a load requested while the new scene wakes is not wiped
        // out.
        Load load = *std::exchange(mLoad, std::nullopt);
        ReplaceScene(std::move(load.name), std::move(load.root));
        load.status->done = true;
    }
}

std::unique_ptr<Object> World::BuildScene(const std::string& name) {
    // An unknown name throws here, outside the try, and so reaches the caller.
    const SceneBuilder& build = mScenes.at(name);
    auto root = std::make_unique<Object>(name);
    root->mInert = true;
    try {
        build(*root);
    } catch (const std::exception& failure) {
        // What was built before the failure is still returned and shown.
        Log::Error("The scene \"{}\" could not be built in full: {}", name, failure.what());
    }
    return root;
}

void World::ReplaceScene(std::string name, std::unique_ptr<Object> root) {
    Retire({*mSceneRoot});
    // The new root is in place before the old one is destroyed, so mSceneRoot never points at a
    // dying tree.
    std::exchange(mSceneRoot, std::move(root)).reset();
    mSceneName = std::move(name);

    mScreen.StartScene();
    for (const Object* top : Roots()) {
        for (const Ref<Canvas>& canvas : top->FindAllInChildren<Canvas>()) canvas->Fit();
    }
    mSceneRoot->mInert = false;
    mSceneRoot->Refresh();
}

std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name, float minimumSeconds) {
    return World::Current().LoadSceneAsync(name, minimumSeconds);
}

}  // namespace engine
