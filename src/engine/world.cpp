/*
 * Runs the game frame by frame. Step passes input and time to updates, touches, tweens and delayed
 * calls, whose code may doom objects; those stay in the tree until DestroyDoomed gives them their
 * last hooks through Retire and frees them. Quit retires both roots but leaves freeing them to the
 * destructor. Hooks can add to the lists being walked, so the walks here go by index over a count
 * taken beforehand, or over a copy.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/contacts/contacts.h"
#include "engine/draw/painter.h"
#include "engine/motion/tween.h"
#include "engine/time/scheduler.h"
#include "engine/ui/ui_input.h"

namespace engine {
namespace {

World* current = nullptr;

// Leaves out the object itself: a root with two children, one of which has a child, gives 3.
int CountDescendants(const Object& object) {
    int count = object.ChildCount();
    for (const auto& child : object.children()) count += CountDescendants(*child);
    return count;
}

void CollectComponents(const Object& object, std::vector<Component*>& components) {
    for (const auto& component : object.components()) components.push_back(component.get());
    for (const auto& child : object.children()) CollectComponents(*child, components);
}

}  // namespace

World::World(Setup setup)
    : mOracle(std::move(setup.oracle)),
      mFonts(std::move(setup.fonts)),
      mScreen(setup.windowSize),
      mResources(std::move(setup.assetFolder)),
      mScheduler(std::make_unique<Scheduler>()),
      mContacts(std::make_unique<Contacts>()),
      mUiInput(std::make_unique<UiInput>()),
      mSceneRoot(std::make_unique<Object>("Empty")),
      mPersistentRoot(std::make_unique<Object>("Persistent")) {
    // Throwing here skips the destructor, so the existing world stays current.
    if (current) throw std::logic_error("There can be only one World at a time");
    current = this;
    // Needs current to be set, since components reached from here may ask for the world.
    for (Object* root : Roots()) root->Refresh();
}

World::~World() {
    Quit();
    // Destructors of components may still want the world.
    mSceneRoot.reset();
    mPersistentRoot.reset();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no World");
    return *current;
}

void World::Step(FrameInput input) {
    if (mHasQuit) return;
    mInput = std::move(input);
    mScreen.Resize(mInput.windowSize);
    // A stall of 0.5 seconds counts as 0.1, and a zero, negative or NaN time as 0.
    mScheduler->BeginFrame(mInput.seconds > 0 ? std::min(mInput.seconds, kLongestFrame) : 0);

    if (mScheduler->game().delta > 0) mContacts->Report();
    Update();
    mUiInput->Process(*this, mInput);
    AdvanceTweens();
    mScheduler->RunDue();
    // After the callbacks above, so what they doom goes in this same frame.
    DestroyDoomed();
    AdvanceLoad();
    ArrangeLayouts(*this);
}

void World::Draw(DrawList& list) {
    // Step arranges too, but the tree may have changed since.
    ArrangeLayouts(*this);
    Painter(list, mScreen).Paint(Roots());
}

void World::Update() {
    // Those that are shown during the walk are added behind it, and begin in the next frame.
    for (std::size_t i = 0, count = mUpdaters.size(); i < count; ++i) {
        // Looked up afresh each time, because OnUpdate may add updaters and so move the list's
        // storage. A destroyed component reads as null.
        Component* component = mUpdaters[i].Get();
        if (component && component->mLive && component->mUpdates) {
            component->Attempt("OnUpdate", [component] { component->OnUpdate(); });
        }
    }
    // mListed is kept equal to having an entry here, so a component that was hidden during the
    // walk loses both together.
    std::erase_if(mUpdaters, [](const Ref<Component>& component) {
        if (component) component->mListed = component->mLive && component->mUpdates;
        return !component || !component->mListed;
    });
}

// Each tween has its own allocation, so the reference survives growth of the list, but not the
// tween's removal in AdvanceTweens.
Tween& World::AddTween(std::unique_ptr<Tween> tween) {
    return *mTweens.emplace_back(std::move(tween));
}

void World::AdvanceTweens() {
    // Tweens added by a running one lie beyond the count and first advance in the next frame.
    for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) {
        if (mTweens[i]->lifetime().IsAlive()) mTweens[i]->Advance();
    }
    std::erase_if(mTweens, [](const auto& tween) { return !tween->lifetime().IsAlive(); });
}

Object& World::Build(Object& parent, std::string name, const std::function<void(Object&)>& build) {
    Object& object = parent.Adopt(std::make_unique<Object>(std::move(name)));
    object.mInert = true;
    try {
        build(object);
    } catch (...) {
        // mInert is still set, so a half-built tree is not activated on its way out.
        object.Destroy();
        throw;
    }
    object.mInert = false;
    object.Refresh();
    return object;
}

void World::DestroyDoomed() {
    // Last hooks may doom more objects. If A's OnDestroy dooms B, the first pass frees A and the
    // second B.
    while (!mDoomed.empty()) {
        // Taking the list leaves mDoomed empty for new entries, so adding them does not disturb
        // this walk.
        const std::vector<Ref<Object>> doomed = std::exchange(mDoomed, {});
        Retire(doomed);
        for (const Ref<Object>& object : doomed) {
            // Null if the object was already freed along with a doomed ancestor.
            if (object) object->Detach().reset();
        }
    }
}

void World::Retire(const std::vector<Ref<Object>>& trees) {
    std::vector<Component*> components;
    for (const Ref<Object>& tree : trees) {
        if (!tree) continue;
        tree->mInert = true;
        tree->MarkShown(components);
    }
    // Runs only once every tree is inert and marked, so no OnDestroy comes before the last OnHide.
    for (Component* component : components) component->Reconcile();

    // Collected again, over shown and hidden alike, because the hooks just run may have changed
    // the trees.
    components.clear();
    for (const Ref<Object>& tree : trees) {
        if (tree) CollectComponents(*tree, components);
    }
    for (Component* component : components) {
        // Once only, though a tree may lie within another.
        if (std::exchange(component->mCreated, false)) component->Attempt("OnDestroy", [&] { component->OnDestroy(); });
    }
}

void World::SetSuspended(bool suspended) {
    // Repeating the present state tells nobody.
    if (std::exchange(mSuspended, suspended) == suspended) return;
    TellShown("OnApplicationPause", [suspended](Component& component) { component.OnApplicationPause(suspended); });
}

void World::Quit() {
    // Set before any hook runs, so a nested call returns at once and later Steps do nothing.
    if (std::exchange(mHasQuit, true)) return;
    mLoad.reset();
    TellShown("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    Retire({*mSceneRoot, *mPersistentRoot});
}

void World::TellShown(const char* hook, const std::function<void(Component&)>& tell) {
    std::vector<Component*> components;
    for (const Object* root : Roots()) CollectComponents(*root, components);
    for (Component* component : components) {
        // Checked just before each call, since an earlier hook may have hidden this component.
        if (component->mLive) component->Attempt(hook, [&] { tell(*component); });
    }
}

int World::ObjectCount() const {
    return CountDescendants(*mSceneRoot) + CountDescendants(*mPersistentRoot);
}

void World::AddTagged(Object& object) {
    // Adding an object again moves it to the back, so FindTagged prefers those that were tagged
    // earlier. Entries of destroyed objects go too.
    std::erase_if(mTagged, [&object](const Ref<Object>& entry) { return !entry || entry.Get() == &object; });
    mTagged.emplace_back(object);
}

Ref<Object> World::FindTagged(std::string_view tag) const {
    // Objects outside both roots are passed over, such as those of a scene that mLoad still holds.
    const auto match = std::ranges::find_if(mTagged, [&](const Ref<Object>& object) {
        return object && object->tag() == tag && (object->IsWithin(*mSceneRoot) || object->IsWithin(*mPersistentRoot));
    });
    return match == mTagged.end() ? nullptr : *match;
}

}  // namespace engine
