/*
 * Tops the pool up to 25 copies and plays them in rotation.
 */
#include "core/sound/sound_pool.h"

#include "core/sound/sound_play.h"

namespace game {
namespace {

constexpr std::size_t kCopyCount = 25;

}  // namespace

void SoundPool::Fill(const SoundPlay& sound) {
    while (mCopies.size() < kCopyCount) mCopies.emplace_back(sound.AddCopy());
}

void SoundPool::PlayNext() {
    if (mCopies.empty()) return;
    // The first call plays copy 1; after copy 24 comes 0.
    mLastPlayed = (mLastPlayed + 1) % mCopies.size();
    mCopies[mLastPlayed]->PlaySound();
}

}  // namespace game
