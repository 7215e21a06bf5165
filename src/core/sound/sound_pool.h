#pragma once

#include "core/prelude.h"

namespace game {

class SoundPlay;

/// Copies of one sound that take turns, so that rapid hits overlap instead of cutting each other off.
class SoundPool {
public:
    /// Adds the copies to the sound's own object.
    void Fill(const SoundPlay& sound);
    void PlayNext();

private:
    std::vector<Ref<SoundPlay>> mCopies;
    std::size_t mLastPlayed = 0;
};

}  // namespace game
