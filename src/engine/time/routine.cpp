/*
 * Carries routines from wait to wait and makes delayed calls. Each await enlists the task with the
 * scheduler or with the routine it waits for; Resume runs it to its next wait and has the owner
 * release it once it is done or stopped.
 */
#include "engine/time/routine.h"

#include "engine/time/scheduler.h"
#include "engine/world.h"

namespace engine {

void Task::unhandled_exception() {
    // The coroutine calls this while handling its exception, so the bare throw raises it again
    // inside Attempt.
    mOwner->Attempt("a routine", [] { throw; });
}

std::suspend_always Task::await_transform(NextFrame) {
    World::Current().scheduler().WakeNextFrame(*this);
    return {};
}

std::suspend_always Task::await_transform(Seconds wait) {
    World::Current().scheduler().WakeAfter(wait, *this);
    return {};
}

std::suspend_always Task::await_transform(RealSeconds wait) {
    World::Current().scheduler().WakeAfter(wait, *this);
    return {};
}

std::suspend_always Task::await_transform(RoutineHandle other) {
    // An empty handle has no routine left to wait for, so this waits one frame instead.
    if (!other) return await_transform(NextFrame());
    mWaitingSince = World::Current().scheduler().frame();
    other->mWaiters.emplace_back(*this);
    return {};
}

std::suspend_always Task::await_transform(Routine part) {
    // A stopped routine starts no further part; it still suspends, and Resume then releases it.
    if (mStopped) return {};
    // Noted before it starts, since its very first step may stop this routine.
    mPart = part.task();
    return await_transform(mOwner->Start(std::move(part)));
}

void Task::Resume() {
    const auto coroutine = std::coroutine_handle<Task>::from_promise(*this);
    mRunning = true;
    coroutine.resume();
    mRunning = false;
    if (mStopped || coroutine.done()) mOwner->Release(*this);
}

void Task::Stop() {
    mStopped = true;
    Expire();
    if (mPart) mPart->Stop();
    // A running coroutine cannot be freed; Resume does that when it next waits.
    if (!mRunning) mOwner->Release(*this);
}

void DelayedCall::Run() {
    Component& owner = mOwner;
    // The owner and action are taken out first, so nothing of this call is used after Cancel.
    const Action action = std::move(mAction);
    owner.Cancel(*this);
    owner.Attempt("a delayed call", action);
}

}  // namespace engine
