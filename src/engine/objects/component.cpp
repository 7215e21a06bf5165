/*
 * Keeps a component's hooks, routines and delayed calls in step with whether it is shown. Changes
 * of visibility end in Reconcile, which compares IsShown() with mLive and runs the hooks that are
 * owed; since hooks can change visibility themselves, the flags are set before a hook is called.
 * Routines belong to the component and stop on hiding, while delayed calls live on until they are
 * cancelled or the component is destroyed.
 */
#include "engine/objects/component.h"

#include "engine/base/log.h"
#include "engine/time/scheduler.h"
#include "engine/world.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

bool Component::IsShown() const {
    return mEnabled && mObject && mObject->IsShown();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    Reconcile();
}

void Component::Reconcile() {
    if (!IsShown()) {
        // Routines end before OnHide runs, and OnHide cannot start new ones, because Launch
        // refuses while the component is hidden.
        StopAllRoutines();
        mShowPending = false;
        // Clearing mLive first keeps a nested Reconcile from giving OnHide twice.
        if (std::exchange(mLive, false)) Attempt("OnHide", [this] { OnHide(); });
        return;
    }
    if (std::exchange(mLive, true)) return;

    // Needs mLive to be set already, because SetUpdating lists only live components. It renews the
    // wish that was kept while hidden.
    SetUpdating(mUpdates);
    // OnCreate may hide this component, or hide it and show it again; either way the OnShow below is no longer owed.
    mShowPending = true;
    if (!std::exchange(mCreated, true)) Attempt("OnCreate", [this] { OnCreate(); });
    if (std::exchange(mShowPending, false)) Attempt("OnShow", [this] { OnShow(); });
}

void Component::SetUpdating(bool updates) {
    mUpdates = updates;
    if (updates && mLive && !std::exchange(mListed, true)) World::Current().AddUpdater(*this);
}

void Component::Report(const std::exception& failure, const char* place) const {
    const std::string trace = fmt::format("in {} of {} on {}", place, TypeName(typeid(*this)), mObject->Path());
    Log::Write({LogType::Exception, fmt::format("{} ({})", failure.what(), trace), trace});
}

RoutineHandle Component::Launch(Routine routine, MethodName name) {
    if (!IsShown()) return {};
    Task& task = routine.task();
    const RoutineHandle handle = task;
    task.mOwner = this;
    task.mName = name;
    // Must be in the list before Resume: a routine may end before its first wait, and Release
    // looks for it here. The handle is taken earlier for the same reason.
    mRoutines.push_back(std::move(routine));
    task.Resume();
    return handle;
}

void Component::Stop(RoutineHandle routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    StopWhere([](const Task&) { return true; });
}

void Component::StopNamed(MethodName name) {
    StopWhere([name](const Task& task) { return task.mName == name; });
}

void Component::StopWhere(const std::function<bool(const Task&)>& test) {
    std::vector<RoutineHandle> matches;
    for (const Routine& routine : mRoutines) {
        if (test(routine.task())) matches.emplace_back(routine.task());
    }
    // Stopping can change mRoutines, so the matches are gathered first. A handle whose routine has
    // ended in the meantime reads as empty and is skipped.
    for (const RoutineHandle match : matches) Stop(match);
}

// The task must be in this component's list, as the result of the search is used unchecked.
void Component::Release(Task& task) {
    for (const RoutineHandle waiter : task.mWaiters) {
        if (waiter) World::Current().scheduler().WakeSoon(*waiter);
    }
    const auto place = std::ranges::find(mRoutines, &task, [](const Routine& routine) { return &routine.task(); });
    // Freed only once the list is whole again: the destructors of its locals may start or stop other routines.
    const Routine ended = std::move(*place);
    mRoutines.erase(place);
}

CallHandle Component::Schedule(float seconds, Action action, MethodName name) {
    // The component owns the call and the scheduler gets only a reference, so erasing it from
    // mCalls is what cancels it.
    DelayedCall& call = *mCalls.emplace_back(std::make_unique<DelayedCall>(*this, std::move(action), name));
    World::Current().scheduler().CallAfter(seconds, call);
    return call;
}

void Component::Cancel(CallHandle call) {
    if (call)
        std::erase_if(call->mOwner.mCalls, [target = call.Get()](const auto& each) { return each.get() == target; });
}

void Component::CancelNamed(MethodName name) {
    std::erase_if(mCalls, [name](const auto& call) { return call->mName == name; });
}

}  // namespace engine
