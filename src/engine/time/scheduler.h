#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

class Object;

/// Whether a clock has reached a moment. The slack lets six frames of 1/60 s count as 0.1 s however both were rounded.
inline bool HasCome(double moment, double now) {
    return moment <= now + 1e-5;
}

/// Things that sleep until a moment, and cost nothing until then.
template <class T>
class Timeline {
public:
    void Add(double moment, Ref<T> sleeper) {
        mHeap.push_back({moment, mAdded++, sleeper});
        std::push_heap(mHeap.begin(), mHeap.end(), Later);
    }

    /// Appends those whose moment has come, earliest first.
    void TakeDue(double now, std::vector<Ref<T>>& due) {
        while (!mHeap.empty() && HasCome(mHeap.front().moment, now)) {
            due.push_back(mHeap.front().sleeper);
            std::pop_heap(mHeap.begin(), mHeap.end(), Later);
            mHeap.pop_back();
        }
    }

private:
    struct Entry {
        double moment;
        std::uint64_t order;
        Ref<T> sleeper;
    };

    static bool Later(const Entry& a, const Entry& b) {
        return std::tie(a.moment, a.order) > std::tie(b.moment, b.order);
    }

    std::vector<Entry> mHeap;
    std::uint64_t mAdded = 0;
};

/// Keeps the clocks, and wakes routines and delayed calls by them.
class Scheduler {
public:
    struct Clock {
        double now = 0;
        float delta = 0;
    };

    float timeScale = 1;

    const Clock& game() const { return mGame; }
    const Clock& real() const { return mReal; }
    std::uint64_t frame() const { return mFrame; }

    /// Moves the clocks and settles what is due. Whatever begins to wait after this belongs to a later frame.
    void BeginFrame(float seconds);
    void RunDue();

    void WakeNextFrame(Task& task) { mNextFrame.emplace_back(task); }
    void WakeAfter(Seconds wait, Task& task) { mGameSleepers.Add(From(mGame, wait.duration), task); }
    void WakeAfter(RealSeconds wait, Task& task) { mRealSleepers.Add(From(mReal, wait.duration), task); }
    /// In this frame, unless the routine only began to wait in it.
    void WakeSoon(Task& task) { (task.mWaitingSince == mFrame ? mNextFrame : mDueTasks).emplace_back(task); }
    void CallAfter(float seconds, DelayedCall& call) { mCalls.Add(From(mGame, seconds), call); }
    void DestroyAfter(float seconds, Object& object);

private:
    /// A negative or NaN duration is none.
    static double From(const Clock& clock, float seconds) { return clock.now + (seconds > 0 ? seconds : 0); }

    Clock mGame;
    Clock mReal;
    std::uint64_t mFrame = 0;

    std::vector<RoutineHandle> mNextFrame;
    Timeline<Task> mGameSleepers;
    Timeline<Task> mRealSleepers;
    Timeline<DelayedCall> mCalls;
    Timeline<Object> mRemovals;

    std::vector<RoutineHandle> mDueTasks;
    std::vector<CallHandle> mDueCalls;
    std::vector<Ref<Object>> mDueRemovals;
};

}  // namespace engine
