/*
 * Keeps the tree of objects, in which a parent owns its children and components. Whether an object
 * is shown depends on its own flags and its parent's state, and is stored in mShown; Refresh must
 * follow a change to either, so that it marks the subtree and then lets the changed components run
 * their hooks. Moves within the tree go through Detach and Adopt, which do not refresh by
 * themselves. Destroy only hands the object to the world.
 */
#include "engine/objects/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/scheduler.h"
#include "engine/world.h"

namespace engine {

Object::Object(std::string name) : mName(std::move(name)) {}

Object::~Object() {
    // Handles to this object read as empty before its members, and with them its children and
    // components, are freed.
    Expire();
}

std::string Object::Path() const {
    return mParent ? mParent->Path() + "/" + mName : mName;
}

void Object::SetTag(std::string tag) {
    mTag = std::move(tag);
    World::Current().AddTagged(*this);
}

const std::vector<Object*>& Object::ActiveChildren() const {
    // Rebuilt only when asked for after a change. The rebuild reuses the same vector, so a
    // caller's reference sees the new contents and its iterators do not survive.
    if (std::exchange(mActiveChildrenStale, false)) {
        mActiveChildren.clear();
        for (const auto& child : mChildren) {
            if (child->mActive) mActiveChildren.push_back(child.get());
        }
    }
    return mActiveChildren;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = Adopt(std::make_unique<Object>(std::move(name)));
    child.mLocalPosition = localPosition;
    // A new child has no components, so no hook is owed and copying the state replaces a Refresh.
    child.mShown = mShown;
    return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->mParent = this;
    // The local pose is kept, so the world pose changes with the parent.
    child->MarkPoseStale();
    mActiveChildrenStale = true;
    return *mChildren.emplace_back(std::move(child));
}

// Needs a parent. The caller takes over ownership, and dropping the result destroys the object.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = mParent->mChildren;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    mParent->mActiveChildrenStale = true;
    mParent = nullptr;
    return self;
}

void Object::SetParent(Object& parent) {
    // A root has no parent to be taken from, and moving an object under itself or its own
    // descendant would close a loop.
    if (!mParent || parent.IsWithin(*this))
        throw std::logic_error(Path() + " cannot become a child of " + parent.Path());
    // Read before the move, while it still follows from the old parent, so that the object can
    // keep its place in the world.
    const Pose pose = WorldPose();
    parent.Adopt(Detach());
    TakePose(pose);
    Refresh();
}

void Object::BringToFront() {
    // Adopt appends, so the object becomes the last of its siblings. The parent is the same, so
    // neither pose nor visibility needs renewing.
    if (Object* parent = mParent) parent->Adopt(Detach());
}

void Object::MakePersistent() {
    SetParent(World::Current().PersistentRoot());
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

void Object::Destroy() {
    if (!mParent) throw std::logic_error("A scene's root goes only with its scene");
    // Repeated calls hand the object to the world only once.
    if (!std::exchange(mDoomed, true)) World::Current().Doom(*this);
}

void Object::DestroyAfter(float seconds) {
    World::Current().scheduler().DestroyAfter(seconds, *this);
}

bool Object::IsDoomed() const {
    return mDoomed || (mParent && mParent->IsDoomed());
}

void Object::SetActive(bool active) {
    if (active == mActive) return;
    mActive = active;
    if (mParent) mParent->mActiveChildrenStale = true;
    Refresh();
}

void Object::Refresh() {
    // The whole tree is marked before any hook runs, so hooks may change it freely: each component is then brought in
    // line with what holds when its turn comes. Nothing is freed before the end of the frame.
    std::vector<Component*> changed;
    MarkShown(changed);
    // Only showing follows activationOrder; hiding keeps tree order. The stable sort turns orders
    // 0, 5, 0 into 0, 0, 5 with the two zeros still in tree order.
    if (mShown && !std::ranges::is_sorted(changed, {}, &Component::activationOrder)) {
        std::ranges::stable_sort(changed, {}, &Component::activationOrder);
    }
    for (Component* component : changed) component->Reconcile();
}

void Object::MarkShown(std::vector<Component*>& changed) {
    const bool shown = mActive && !mInert && (!mParent || mParent->mShown);
    // Descendants depend on this object only through mShown, so if that has not changed the whole
    // subtree can be skipped.
    if (shown == mShown) return;
    mShown = shown;
    // Adding its own components before its children's is what makes tree order put parents first.
    for (const auto& component : mComponents) changed.push_back(component.get());
    for (const auto& child : mChildren) child->MarkShown(changed);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *mComponents.emplace_back(std::move(component));
    attached.mObject = this;
    // On a shown object OnCreate and OnShow run before this returns, so fields set through the
    // returned reference come too late for them.
    if (mShown) attached.Reconcile();
    return attached;
}

void Object::VisitActive(const std::function<void(Component&)>& visit) const {
    // Disabled components are visited too, and this object's own active flag is not checked, only
    // those of its descendants.
    for (const auto& component : mComponents) visit(*component);
    for (const Object* child : ActiveChildren()) child->VisitActive(visit);
}

Ref<Object> FindWithTag(std::string_view tag) {
    return World::Current().FindTagged(tag);
}

}  // namespace engine
