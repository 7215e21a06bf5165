#pragma once

#include <string_view>

#include "core/flow/loading_manager.h"
#include "core/registries/registries.h"

namespace game {

class Player;

/// Where the hero's feet are on most stages.
inline constexpr Vec3 kHeroFeet{-5, -2.5f, 0};
inline constexpr float kBarHeight = 106;
/// How much of the bar, from the left, is free for a stage's own buttons.
inline constexpr float kBarFreeWidth = 672;

/// The z that sorts a figure by the height of its feet. The hero's is 0.
constexpr float DepthAt(float feetY) {
    return feetY - kHeroFeet.y;
}

/// Where the fever's cry stands on most stages: between the hero and its target, below the top bar and the duel's name
/// plates and versus mark.
inline constexpr Vec3 kFeverCry{-1.1f, 0.75f, 0};

struct StageOptions {
    /// The backdrop, such as "places/meadow".
    std::string_view place;
    /// Such as "music/main". Empty for a stage that starts its music itself.
    std::string_view music;
    Vec3 heroFeet = kHeroFeet;
    /// The size of the floating gold numbers.
    float goldScale = 1;
    /// Where the fever's cry stands, clear of the display and of the numbers that the stage floats over its field.
    Vec3 feverCry = kFeverCry;
};

/// What every stage has, for its builders to add to.
struct Stage {
    Object& scene;
    /// The "WD" object, and what it carries. The back key leads to the main stage.
    Object& world;
    LoadingManager& loading;
    BillBoardManager& billBoards;
    Player& player;

    /// The canvases of the display and of the windows over it.
    Object& hud;
    Object& windows;
    Object& bar;
};

/// Builds a stage with its hero, pet, fairies and templates, its settings, and the display of level, currencies, fever
/// and potions. Add the stage's controller after this, so that it starts last.
Stage AddStage(Object& scene, const StageOptions& options);

}  // namespace game
