#include "scenes/main/main_stage.h"

#include "scenes/kit/kit.h"
#include "scenes/main/training_ground.h"

namespace game {
namespace {

/// Above the hero and under the row of shortcuts, since the gold that the doll pays floats where the cry stands on the
/// other stages.
constexpr Vec3 kFeverCryOverTheHero{-3.75f, 1.2f, 0};

/// A row that grows away from its anchor as buttons are added.
Object& AddButtons(Object& parent, Vec2 anchor, Vec2 offset, Vec2 buttonSize, float spacing, Axis axis) {
    Object& row = AddRow(parent, Place::At(anchor, offset, buttonSize).PivotedAt(anchor), spacing, axis);
    row.Find<Layout>()->fitsContent = true;
    return row;
}

}  // namespace

MainStage AddMainStage(Object& scene) {
    const Stage stage =
        AddStage(scene, {.place = "places/meadow", .music = "music/main", .feverCry = kFeverCryOverTheHero});
    return {stage, AddTrainingGround(stage),
            AddButtons(stage.hud, Anchor::TopLeft, {16, -134}, kShortcutSize, 6, Axis::Horizontal),
            AddButtons(stage.hud, Anchor::TopRight, {-12, -84}, kModeButtonSize, 12, Axis::Vertical),
            AddButtons(stage.bar, Anchor::Left, {12, -4}, kMenuButtonSize, 6, Axis::Horizontal)};
}

}  // namespace game
