#pragma once

#include "core/kinds.h"
#include "core/sound/sound_play.h"

namespace game {

/// The sounds that all screens share.
class SoundManager : public Component {
public:
    /// By SoundName.
    std::vector<Ref<SoundPlay>> list;

    void PlaySound(SoundName name) const { list.at(Index(name))->PlaySound(); }
};

}  // namespace game
