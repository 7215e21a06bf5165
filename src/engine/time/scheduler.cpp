/*
 * Keeps game time and real time, and runs what falls due. BeginFrame moves both clocks on and
 * gathers the due items; RunDue, called after it, acts on them.
 */
#include "engine/time/scheduler.h"

#include "engine/objects/object.h"

namespace engine {
namespace {

/// Acts on those that still exist, also on any that are added meanwhile.
template <class T, class Act>
void Drain(std::vector<Ref<T>>& due, Act act) {
    // Goes by index and reads the size anew, since acting may add to the list and move its
    // storage.
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (T* item = due[i].Get()) act(*item);
    }
    due.clear();
}

}  // namespace

void Scheduler::BeginFrame(float seconds) {
    ++mFrame;
    mReal = {mReal.now + seconds, seconds};
    mGame = {mGame.now + seconds * timeScale, seconds * timeScale};

    // Emptied before tasks run, so one that waits for the next frame again is not resumed twice in
    // this one.
    mDueTasks.insert(mDueTasks.end(), mNextFrame.begin(), mNextFrame.end());
    mNextFrame.clear();
    mGameSleepers.TakeDue(mGame.now, mDueTasks);
    mRealSleepers.TakeDue(mReal.now, mDueTasks);
    mCalls.TakeDue(mGame.now, mDueCalls);
    mRemovals.TakeDue(mGame.now, mDueRemovals);
}

void Scheduler::RunDue() {
    // Removals go first, then calls, then tasks; Drain passes over whatever has ended by its turn.
    Drain(mDueRemovals, [](Object& object) { object.Destroy(); });
    Drain(mDueCalls, [](DelayedCall& call) { call.Run(); });
    Drain(mDueTasks, [](Task& task) { task.Resume(); });
}

void Scheduler::DestroyAfter(float seconds, Object& object) {
    mRemovals.Add(From(mGame, seconds), object);
}

}  // namespace engine
