/*
 * Moves a position, counted in frames, on by the scaled time and begins in turn the frames it has
 * passed, so a long update does not skip their events. Those events may call back into the
 * animator, and the play count tells the running loop when they have started a clip. Updating
 * switches itself off when nothing is left to play; Play and SetSpeed switch it on again.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/objects/object.h"
#include "engine/time/time.h"

namespace engine {

void Animator::Add(std::string trigger, Clip clip) {
    mClips.emplace_back(std::move(trigger), std::move(clip));
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto match = std::ranges::find_if(mClips, [trigger](const auto& entry) { return entry.first == trigger; });
    if (match == mClips.end()) return Log::Error("The animator of {} has no trigger \"{}\"", object().Path(), trigger);
    Play(static_cast<std::size_t>(match - mClips.begin()));
}

void Animator::SetSpeed(float speed) {
    mSpeed = speed;
    SetUpdating(true);
}

float Animator::NormalisedTime() const {
    return FrameCount() == 0 ? 0 : static_cast<float>(mRounds) + mPosition / static_cast<float>(FrameCount());
}

int Animator::FrameCount() const {
    return mClips.empty() ? 0 : static_cast<int>(clip().frames.size());
}

void Animator::Play(std::size_t clip) {
    mClip = clip;
    mPosition = 0;
    mNextFrame = 0;
    mRounds = 0;
    ++mPlayCount;
    ShowFrame(0);
    SetUpdating(true);
}

void Animator::OnUpdate() {
    const int frames = FrameCount();
    if (mSpeed <= 0 || frames == 0 || mNextFrame > frames) return SetUpdating(false);
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Right after Play, frame 0 is already due at position 0, so without this its events would run
    // while time stands still.
    if (seconds == 0) return;

    mPosition += seconds * mSpeed / clip().frameSeconds;
    // With 4 looping frames of 0.1 s, 0.25 s takes position 3.9 to 6.4: the end (4) begins, the
    // position wraps to 2.4, then frames 0, 1 and 2 begin.
    while (mNextFrame <= frames && static_cast<float>(mNextFrame) <= mPosition) {
        const int frame = mNextFrame++;
        // The wrap comes before the events, since one of them may call Play, whose fresh position
        // must not be changed afterwards.
        if (frame == frames && clip().loops) {
            mPosition -= static_cast<float>(frames);
            mNextFrame = 0;
            ++mRounds;
        }
        if (!BeginFrame(frame)) return;
    }
}

bool Animator::BeginFrame(int frame) {
    ShowFrame(frame);
    const unsigned playCount = mPlayCount;
    for (const Clip::Event& event : clip().events) {
        if (event.frame == frame) event.action();
        // Comparing counts also notices a restart of the same clip, which mClip would not show.
        // The loop must end here, as clip() may now be another one.
        if (playCount != mPlayCount || !IsShown()) return false;
    }
    return mSpeed > 0;
}

void Animator::ShowFrame(int frame) {
    if (frame >= FrameCount()) return;
    if (!mPicture) mPicture = object().Find<Picture>();
    if (mPicture) mPicture->sprite = clip().frames[frame];
}

}  // namespace engine
