#pragma once

#include "engine/ui/rect.h"
#include "scenes/kit/palette.h"

namespace game {

class BodySet;

/// The player is on the left, in blue; the opponent on the right, in red.
enum class Corner { Left, Right };

/// A fighter's face, name, level and hit points, which all the bodies of its side share.
void AddNamePlate(Object& hud, BodySet& side, Corner corner);

/// The face of the body that a side fights in, looking at the other corner.
void AddPortrait(Object& parent, const Place& place, BodySet& side, Corner corner);

/// The fighter that a side sends, as it stands on the field: its body in the gear that it wears, in a frame of that
/// colour, looking at the other corner.
void AddLikeness(Object& parent, const Place& place, BodySet& side, Corner corner, Colour ground);

/// The two letters in their burst.
Object& AddVersusMark(Object& parent, const Place& place);

}  // namespace game
