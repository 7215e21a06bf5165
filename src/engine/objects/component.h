#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Object;

using Action = std::function<void()>;

/// One behaviour of an object. Derive from it and override the hooks you need.
class Component : public Tracked {
public:
    /// When several components are shown together, lower values get their hooks first; equal ones go in tree order.
    int activationOrder = 0;

    Component();
    virtual ~Component();

    /// Not yet available in the constructor.
    Object& object() const { return *mObject; }

    /// Enabled, and on an object that is shown.
    bool IsShown() const;
    bool IsEnabled() const { return mEnabled; }
    /// Shows or hides this component alone, with the same hooks and effects as showing or hiding its object.
    void SetEnabled(bool enabled);

    /// Runs a routine at once, up to its first wait. Hiding ends it for good. Does nothing while hidden.
    RoutineHandle Start(Routine routine) { return Launch(std::move(routine), {}); }
    /// The same, so that `Stop(method)` can find it.
    template <class Class>
    RoutineHandle Start(Routine (Class::*method)()) {
        return Launch((static_cast<Class*>(this)->*method)(), MethodName(method));
    }
    /// A routine that stops itself runs on to its next wait.
    void Stop(RoutineHandle routine);
    template <class Class>
    void Stop(Routine (Class::*method)()) {
        StopNamed(MethodName(method));
    }
    void StopAllRoutines();

    /// Calls after some game time, shown or not, unless this component is destroyed first.
    CallHandle After(float seconds, Action action) { return Schedule(seconds, std::move(action), {}); }
    /// The same, so that `Cancel(method)` can find it.
    template <class Class>
    CallHandle After(float seconds, void (Class::*method)()) {
        return Schedule(
            seconds, [this, method] { (static_cast<Class*>(this)->*method)(); }, MethodName(method));
    }
    void Cancel(CallHandle call);
    template <class Class>
    void Cancel(void (Class::*method)()) {
        CancelNamed(MethodName(method));
    }

    /// Wraps a callback for handing to something that may outlive this component: once the component is destroyed,
    /// calling it does nothing. A failure inside it is logged and goes no further.
    template <class Callback>
    auto Guarded(Callback callback) {
        return [self = Ref<Component>(*this), callback = std::move(callback)](auto&&... args) {
            if (self) self->Attempt("a callback", [&] { callback(std::forward<decltype(args)>(args)...); });
        };
    }

    /// Runs one callback of this component. If it throws, that is logged with `place`, and the caller goes on.
    template <class Callback>
    void Attempt(const char* place, Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& failure) {
            Report(failure, place);
        }
    }

protected:
    /// The first time it becomes shown, just before OnShow.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    /// Also before it is destroyed, if it was shown then.
    virtual void OnHide() {}
    /// After every OnHide of what is destroyed with it, and before any of that is freed.
    virtual void OnDestroy() {}
    /// Each frame while shown, also at time scale 0; before buttons, tweens, delayed calls and routines.
    virtual void OnUpdate() { mUpdates = false; }
    /// A trigger of this object has begun to overlap one of `other`.
    virtual void OnContact(Object& /*other*/) {}
    /// The application is being suspended, or has come back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Before everything is hidden and destroyed.
    virtual void OnApplicationQuit() {}

    /// Leaves out OnUpdate while there is nothing to do, which then costs nothing.
    void SetUpdating(bool updates);

private:
    friend class Contacts;
    friend class DelayedCall;
    friend class Object;
    friend class Task;
    friend class World;

    /// Gives the hooks that bring this component in line with IsShown().
    void Reconcile();
    void Report(const std::exception& failure, const char* place) const;
    RoutineHandle Launch(Routine routine, MethodName name);
    void StopNamed(MethodName name);
    void StopWhere(const std::function<bool(const Task&)>& test);
    void Release(Task& task);
    CallHandle Schedule(float seconds, Action action, MethodName name);
    void CancelNamed(MethodName name);

    Object* mObject = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    /// Between the start of its showing hooks and OnHide.
    bool mLive = false;
    bool mShowPending = false;
    bool mUpdates = true;
    bool mListed = false;
    std::vector<Routine> mRoutines;
    std::vector<std::unique_ptr<DelayedCall>> mCalls;
};

/// An action that calls a method of a component, for buttons and animation events. It is dropped with the component.
template <class Target, class Class, class... Args>
Action Call(Target& target, void (Class::*method)(Args...), std::type_identity_t<Args>... args) {
    return target.Guarded([&target, method, args...] { (target.*method)(args...); });
}

}  // namespace engine
