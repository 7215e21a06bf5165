/*
 * Shows progress up the tower in two ways, both driven by one smoothed floor count. Climb eases
 * that count towards the run's broken floors, then derives the track's fill, the marker's height
 * and each cloud's place from it. AddClimb creates those objects and hands them over.
 */
#include "scenes/modes/tower_climb.h"

#include <array>
#include <cmath>

#include "modes/tower/play_princess.h"
#include "scenes/kit/kit.h"

namespace game {
namespace {

constexpr Vec2 kTrackSize{26, 270};
/// How fast what is shown catches up with the floors broken, a second.
constexpr float kCatchUpRate = 7;

/// The clouds come down from above the tallest screen, and melt away over the hills.
constexpr float kSkyBottom = 0.8f;
constexpr float kSkyHeight = 6.6f;
constexpr float kMeltHeight = 1.5f;
constexpr float kSinkPerFloor = 1.1f;
constexpr Colour kMoonlitCloud = Colour::Rgb(0xd9ccf5, 0.75f);
constexpr std::array kCloudColumns{-6.2f, 7.4f, -8.4f, 5.6f, -10.6f, 10.2f, -5.f};

class Climb : public Component {
public:
    Ref<PlayPrincess> run;
    Ref<Image> track;
    Ref<Object> marker;
    std::vector<Ref<Object>> clouds;

private:
    void OnUpdate() override {
        // The clamp matters on slow frames: beyond a seventh of a second the factor would pass 1
        // and overshoot.
        mFloors = Lerp(mFloors, static_cast<float>(run->FloorsBroken()), Clamp01(kCatchUpRate * Time::Delta()));
        const float share = mFloors / PlayPrincess::kFloorCount;
        track->SetFill(share);
        // The marker is centred on the track, so shares of 0 to 1 become -135 to 135.
        marker->SetLocalPosition({0, (share - 0.5f) * kTrackSize.y, 0});
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            const float start = kSkyHeight * static_cast<float>(i) / static_cast<float>(clouds.size());
            // The clouds start evenly spread and wrap round. The first stands at 6.6, is at 3.3
            // after three floors, and returns to the top after six, since 6 * 1.1 = 6.6. Below 1.5
            // it fades, so 0.75 gives half opacity.
            const float height = kSkyHeight - std::fmod(start + mFloors * kSinkPerFloor, kSkyHeight);
            clouds[i]->SetY(kSkyBottom + height);
            clouds[i]->opacity = Clamp01(height / kMeltHeight);
        }
    }

    float mFloors = 0;
};

}  // namespace

void AddClimb(const Stage& stage, PlayPrincess& run) {
    auto& climb = stage.scene.AddChild("Sky").Add<Climb>();
    climb.run = run;
    for (const float x : kCloudColumns) {
        const std::string picture = fmt::format("places/cloud_{}", climb.clouds.size() % 3);
        SpriteRenderer& cloud = AddSprite(climb.object(), picture, {x, 0, 0}, Order::Scenery);
        cloud.colour = kMoonlitCloud;
        climb.clouds.emplace_back(cloud.object());
    }

    climb.track = AddGauge(stage.hud, Place::At(Anchor::TopRight, {-84, -300}, kTrackSize), GaugeColour::Gold);
    climb.track->fillFrom = FillFrom::Bottom;
    Object& trough = *climb.track->object().parent();
    AddImage(trough, Place::At(Anchor::Top, {0, 78}, {64, 90}), "princess/idle_0");
    climb.marker = AddImage(trough, Place::Centred({58, 58}), "icons/hero").object();
}

}  // namespace game
