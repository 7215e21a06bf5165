#pragma once

#include "core/prelude.h"

namespace game {

/// One figure doing one thing, for a stretch of a cartoon. Places are in world units from the middle of the picture.
struct Cue {
    /// In seconds from the cartoon's start.
    float begins = 0;
    float ends = 0;
    /// Shown in turn, round and round.
    std::vector<Sprite> frames;
    Vec2 from;
    /// How far it travels, in how many hops of what height.
    Vec2 way;
    int hops = 0;
    float hopHeight = 0;
    /// A negative scale mirrors the figure.
    float scale = 1;
    /// Degrees that it rocks to each side, and that it turns in all.
    float rocking = 0;
    float turn = 0;
    Colour colour = kWhite;
    /// Played as it appears.
    const char* sound = nullptr;
};

/// Fills an element with a cartoon, which plays in real time from when it is shown. Later cues are drawn on top.
void AddCartoon(Object& picture, std::vector<Cue> script);

}  // namespace game
