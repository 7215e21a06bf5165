#pragma once

#include <array>
#include <coroutine>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/objects/ref.h"

namespace engine {

class Component;
class Task;

/// Identifies a member function, so that routines and delayed calls can be stopped by it.
class MethodName {
public:
    MethodName() = default;
    template <class Result, class Class>
    explicit MethodName(Result (Class::*method)()) {
        static_assert(sizeof method <= sizeof mBytes);
        std::memcpy(mBytes.data(), &method, sizeof method);
    }
    bool operator==(const MethodName&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> mBytes{};
};

/// A started routine. It reads as empty once the routine has ended, for whatever reason.
using RoutineHandle = Ref<Task>;

/// What a routine can `co_await`, besides another routine or its handle. Every wait takes at least a frame.
struct NextFrame {};
/// Game time, which stands still at time scale 0.
struct Seconds {
    explicit Seconds(float duration) : duration(duration) {}
    float duration;
};
struct RealSeconds {
    explicit RealSeconds(float duration) : duration(duration) {}
    float duration;
};

/// The result of a coroutine that a component can Start.
///
/// Take parameters by value, and do not make a capturing lambda a routine: both would dangle after the first wait.
/// GCC 12 miscompiles `co_await` inside a condition or around an operand that builds lambdas, strings or a `?:`, so
/// give each one a statement of its own, with plain operands.
class [[nodiscard]] Routine {
public:
    using promise_type = Task;

    explicit Routine(std::coroutine_handle<Task> coroutine) : mCoroutine(coroutine) {}
    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mCoroutine, other.mCoroutine);
        return *this;
    }
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

    Task& task() const { return mCoroutine.promise(); }

private:
    std::coroutine_handle<Task> mCoroutine;
};

/// The engine's side of a routine: the coroutine's promise.
class Task : public Tracked {
public:
    Routine get_return_object() { return Routine(std::coroutine_handle<Task>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    /// Waits for a routine that leads its own life.
    std::suspend_always await_transform(RoutineHandle other);
    /// Runs a routine as a part of this one: stopping this one stops it too.
    std::suspend_always await_transform(Routine part);

private:
    friend class Component;
    friend class Scheduler;

    void Resume();
    void Stop();

    Component* mOwner = nullptr;
    MethodName mName;
    bool mRunning = false;
    bool mStopped = false;
    std::uint64_t mWaitingSince = 0;
    RoutineHandle mPart;
    std::vector<RoutineHandle> mWaiters;
};

/// A call that a component has put off.
class DelayedCall : public Tracked {
public:
    DelayedCall(Component& owner, std::function<void()> action, MethodName name)
        : mOwner(owner), mAction(std::move(action)), mName(name) {}

private:
    friend class Component;
    friend class Scheduler;

    void Run();

    Component& mOwner;
    std::function<void()> mAction;
    MethodName mName;
};

/// Reads as empty once the call has been made or cancelled.
using CallHandle = Ref<DelayedCall>;

}  // namespace engine
