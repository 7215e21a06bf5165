#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rotation.h"
#include "engine/objects/component.h"

namespace engine {

/// Where an object is in the world: the images of its three axes, and its origin.
struct Pose {
    Vec3 xAxis{1, 0, 0};
    Vec3 yAxis{0, 1, 0};
    Vec3 zAxis{0, 0, 1};
    Vec3 origin;
    Rotation rotation;

    Vec3 ToWorld(Vec3 local) const { return origin + xAxis * local.x + yAxis * local.y + zAxis * local.z; }
    Vec3 ToLocal(Vec3 world) const;
    /// The smallest upright box around a local one.
    Box ToWorld(const Box& local) const;
};

/// A node of a scene's tree. It owns its children and its components, and has a place relative to its parent.
class Object : public Tracked {
public:
    explicit Object(std::string name);
    ~Object();

    const std::string& name() const { return mName; }
    /// The names from the top of the tree down to this object, for messages.
    std::string Path() const;
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag);

    // The tree.

    /// Null only for a scene's root.
    Object* parent() const { return mParent; }
    const std::vector<std::unique_ptr<Object>>& children() const { return mChildren; }
    /// The children that are switched on. Valid until the tree next changes.
    const std::vector<Object*>& ActiveChildren() const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Object& Child(int index) const { return *mChildren.at(index); }
    /// On a shown object the child is shown at once: use Instantiate to build a tree before its hooks run.
    Object& AddChild(std::string name, Vec3 localPosition = {});
    /// Moves this object to the end of another's children, keeping its place in the world.
    void SetParent(Object& parent);
    /// Makes it the last child, which an interface draws on top.
    void BringToFront();
    /// Moves it out of the scene, so that it survives scene changes.
    void MakePersistent();
    bool IsWithin(const Object& ancestor) const;

    /// Removes it with all its children at the end of the frame.
    void Destroy();
    /// The same after some game time, shown or not.
    void DestroyAfter(float seconds);
    /// It, or an ancestor, goes at the end of this frame.
    bool IsDoomed() const;

    // Showing and hiding.

    /// Its own switch, whatever its ancestors' say.
    bool IsActive() const { return mActive; }
    /// Switched on, as all its ancestors are, in a tree that has been activated.
    bool IsShown() const { return mShown; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// Multiplies the opacity of everything drawn by this object and its descendants.
    float opacity = 1;

    // Components.

    /// On a shown object the component gets its hooks before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
    /// Its first component of a class; empty if it has none.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> FindInParents() const {
        Ref<T> found = Find<T>();
        return found || !mParent ? found : mParent->FindInParents<T>();
    }
    /// The first on this object or its switched-on descendants, in tree order.
    template <class T>
    Ref<T> FindInChildren() const {
        Ref<T> found = Find<T>();
        for (std::size_t i = 0; !found && i < mChildren.size(); ++i) {
            if (mChildren[i]->mActive) found = mChildren[i]->FindInChildren<T>();
        }
        return found;
    }
    /// All on this object and its switched-on descendants, in tree order.
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() const {
        std::vector<Ref<T>> found;
        VisitActive([&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        });
        return found;
    }

    // Place. Whatever does not say "local" is in world space (under a canvas, in canvas space). Angles are degrees.

    const Pose& WorldPose() const { return mPoseStale ? UpdatePose() : mPose; }
    Vec3 Position() const { return WorldPose().origin; }
    void SetPosition(Vec3 position);
    void SetX(float x);
    void SetY(float y);
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    Vec3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 position);

    Rotation WorldRotation() const { return WorldPose().rotation; }
    void SetRotation(Rotation rotation);
    Rotation LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Rotation rotation);
    /// Turns about its own axes: z first, then x, then y.
    void Rotate(Vec3 degrees) { SetLocalRotation(mLocalRotation * Rotation::Euler(degrees)); }
    /// The direction of its x axis.
    Vec3 Right() const { return WorldRotation() * Vec3(1, 0, 0); }

    /// Relative to its parent.
    Vec3 Scale() const { return mScale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    /// Works out again what is shown from here down, and gives the hooks for what changed.
    void Refresh();
    void MarkShown(std::vector<Component*>& changed);
    void VisitActive(const std::function<void(Component&)>& visit) const;
    /// Chooses the local place that gives this pose under the present parent.
    void TakePose(const Pose& pose);
    void MarkPoseStale();
    const Pose& UpdatePose() const;

    std::string mName;
    std::string mTag;
    Object* mParent = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<Object>> mChildren;
    mutable std::vector<Object*> mActiveChildren;
    mutable bool mActiveChildrenStale = false;

    bool mActive = true;
    bool mShown = false;
    /// Being built or being destroyed: not shown, whatever its switch says.
    bool mInert = false;
    bool mDoomed = false;

    Vec3 mLocalPosition;
    Rotation mLocalRotation;
    Vec3 mScale{1};
    mutable Pose mPose;
    mutable bool mPoseStale = true;
};

/// The oldest object of the running scene, shown or not, that has a tag; empty if none has.
Ref<Object> FindWithTag(std::string_view tag);

/// That object's component of a class; empty if there is no such object or component.
template <class T>
Ref<T> FindWithTag(std::string_view tag) {
    const Ref<Object> object = FindWithTag(tag);
    return object ? object->Find<T>() : nullptr;
}

}  // namespace engine
