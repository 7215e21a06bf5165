#pragma once

#include "scenes/stage/stage.h"

namespace game {

class PlayerAI;

/// The player's four bodies.
Player& AddPlayer(Object& scene, Vec3 feet);
/// The duel opponent's, facing the player from the other side of the field.
PlayerAI& AddOpponent(Object& scene);

}  // namespace game
