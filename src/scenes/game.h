#pragma once

// What a program needs to run the game.

#include <string>

#include "platform/preferences/preference_value.h"

namespace engine {
class World;
}

namespace game {

struct LaunchOptions {
    /// The name of a StoreBuildType; empty for the one that this build was made for.
    std::string flavour;
    /// Starts as if the logo had already been shown.
    bool skipLogo = false;
};

/// Gives a world the game's scenes, and opens the first. Throws std::runtime_error, with a line for the player and
/// before the player's record is touched, if the flavour is unknown or a table cannot be loaded.
void Launch(engine::World& world, const LaunchOptions& options = {});

/// The live record under all of its preference keys; a new player's while no game is running.
platform::PreferenceEntries RecordEntries();
/// A run is in play.
bool IsGamePlaying();

}  // namespace game
