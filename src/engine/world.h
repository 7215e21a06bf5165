#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/oracle.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/objects/scene.h"
#include "engine/resources/resources.h"

namespace engine {

class Contacts;
class Fonts;
class Scheduler;
class Tween;
class UiInput;
struct DrawList;

/// One running game: its scene, its persistent objects, its clocks and everything that moves them.
/// There is one at a time, so that components reach it through free functions such as Time::Delta and Instantiate.
class World {
public:
    /// A longer frame, after a stall, counts as this many seconds.
    static constexpr float kLongestFrame = 0.1f;

    struct Setup {
        std::string assetFolder;
        Vec2 windowSize = Screen::kReferenceSize;
        std::unique_ptr<Oracle> oracle;
        /// Without fonts no text is drawn.
        std::shared_ptr<Fonts> fonts;
    };

    explicit World(Setup setup);
    /// Quits, if that has not happened yet.
    ~World();

    static World& Current();

    // For the program that runs the world.

    void AddScene(std::string name, SceneBuilder build);
    /// Replaces the scene at once. For the first scene; never from inside a frame.
    void OpenScene(const std::string& name);
    /// One frame: contacts, OnUpdate, the interface's touches, tweens, delayed calls, routines, destruction, scene
    /// change.
    void Step(FrameInput input);
    void Draw(DrawList& list);
    /// Tells every shown component that the application is suspended, or is back.
    void SetSuspended(bool suspended);
    /// Gives OnApplicationQuit, then hides everything, then destroys it. Never from inside a frame.
    void Quit();

    // For the game.

    /// Asks the program that runs the world to quit after this frame.
    void RequestQuit() { mQuitRequested = true; }
    bool QuitRequested() const { return mQuitRequested; }
    int targetFrameRate = 60;

    const std::string& SceneName() const { return mSceneName; }
    bool IsLoadingScene() const { return mLoad.has_value(); }
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name, float minimumSeconds);
    Object& SceneRoot() const { return *mSceneRoot; }
    Object& PersistentRoot() const { return *mPersistentRoot; }
    /// The scene's root, then the persistent one.
    std::vector<Object*> Roots() const { return {mSceneRoot.get(), mPersistentRoot.get()}; }
    /// Shown or hidden.
    int ObjectCount() const;

    // For the rest of the engine.

    Oracle& oracle() const { return *mOracle; }
    Fonts* fonts() const { return mFonts.get(); }
    Screen& screen() { return mScreen; }
    Resources& resources() { return mResources; }
    Scheduler& scheduler() const { return *mScheduler; }
    Contacts& contacts() const { return *mContacts; }
    UiInput& uiInput() const { return *mUiInput; }
    const FrameInput& input() const { return mInput; }
    int inputLocks = 0;
    /// Keeps the rest of this frame from seeing its back key.
    void SwallowBackKey() { mInput.backPressed = false; }

    /// Builds a tree inert as the last child of `parent`, then activates it.
    Object& Build(Object& parent, std::string name, const std::function<void(Object&)>& build);
    Tween& AddTween(std::unique_ptr<Tween> tween);
    void AddUpdater(Component& component) { mUpdaters.emplace_back(component); }
    void Doom(Object& object) { mDoomed.emplace_back(object); }
    void AddTagged(Object& object);
    Ref<Object> FindTagged(std::string_view tag) const;

private:
    struct Load {
        std::string name;
        double start = 0;
        float minimumSeconds = 0;
        std::unique_ptr<Object> root;
        std::shared_ptr<SceneLoad> status;
    };

    void Update();
    void AdvanceTweens();
    void AdvanceLoad();
    std::unique_ptr<Object> BuildScene(const std::string& name);
    void ReplaceScene(std::string name, std::unique_ptr<Object> root);
    void DestroyDoomed();
    /// Gives the trees their last hooks: every OnHide, then every OnDestroy.
    static void Retire(const std::vector<Ref<Object>>& trees);
    void TellShown(const char* hook, const std::function<void(Component&)>& tell);

    std::unique_ptr<Oracle> mOracle;
    std::shared_ptr<Fonts> mFonts;
    Screen mScreen;
    Resources mResources;
    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<Contacts> mContacts;
    std::unique_ptr<UiInput> mUiInput;
    FrameInput mInput;

    std::vector<Ref<Component>> mUpdaters;
    std::vector<std::unique_ptr<Tween>> mTweens;
    std::vector<Ref<Object>> mDoomed;
    std::vector<Ref<Object>> mTagged;

    std::map<std::string, SceneBuilder> mScenes;
    std::string mSceneName;
    std::optional<Load> mLoad;
    std::unique_ptr<Object> mSceneRoot;
    std::unique_ptr<Object> mPersistentRoot;
    bool mSuspended = false;
    bool mQuitRequested = false;
    bool mHasQuit = false;
};

}  // namespace engine
