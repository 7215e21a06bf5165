/*
 * Builds what a new dragon is revealed with: a dark stage with drifting sparks, and a hidden show
 * for each tier. A table sets the light, spread, sparkle, sound and leap of each tier. The
 * components sit on the show's own object, so showing that object is all a caller does to pop it
 * in, play its sound and make the dragon spring up.
 */
#include "scenes/shop/fanfare.h"

#include "core/sound/sound_play.h"
#include "engine/draw/particle_emitter.h"
#include "shops/dragons/dragons.h"

namespace game {
namespace {

constexpr Colour kNight = Colour::Rgb(0x452e6c);
constexpr float kSpringSeconds = 0.35f;

// How grand one tier's show is. The reach scales its box as well as the top speed of its stars, so
// the light and the stars grow together.
struct Grandeur {
    Colour light;
    /// Of the rays, as a share of the size asked for.
    float reach;
    int stars;
    // At zero, as in the lowest tier, no sparks follow the burst of stars.
    float sparksPerSecond;
    /// The scale that the dragon springs from.
    float spring;
    const char* sound;
};

// One row per tier, lowest first. The length is tied to kDragonTiers, so a new tier needs its row
// here.
constexpr std::array<Grandeur, kDragonTiers> kGrandeurs{{
    {Colour::Rgb(0xfff0d6, 0.55f), 0.7f, 6, 0, 0.85f, "pickups/item"},
    {Colour::Rgb(0x7fe0ff), 1.15f, 16, 8, 0.65f, "ui/level_up"},
    {Colour::Rgb(0xffd23d), 1.5f, 40, 24, 0.45f, "ui/win"},
}};

/// Makes another object spring to its full size when this one is shown.
class Spring : public Component {
public:
    Spring(Object& target, float startScale) : mTarget(target), mStartScale(startScale) {}

private:
    // The scale is set back first, so each showing starts small again. The easing overshoots the
    // full size a little before it settles there.
    void OnShow() override {
        mTarget->SetScale(mStartScale);
        Tween::Scale(*mTarget, 1, kSpringSeconds, Ease::OutBack);
    }

    Ref<Object> mTarget;
    float mStartScale;
};

// Speeds and gravity are shares of the size, so a show looks alike at any scale. For a size of 760
// and a reach of 1.5 the stars fly at 304 to 1140 and are pulled down by 456.
void AddSparkle(Object& fanfare, const Grandeur& grandeur, float size) {
    fanfare.Add<ParticleEmitter>(ParticleEmitter::Settings{.sprites = {LoadSprite("effects/star")},
                                                           .burst = grandeur.stars,
                                                           .life = {0.7f, 1.3f},
                                                           .speed = {size * 0.4f, size * grandeur.reach},
                                                           .spin = {-300, 300},
                                                           .size = {44, 24},
                                                           .gravity = {0, -size * 0.6f}});
    fanfare.Add<ParticleEmitter>(ParticleEmitter::Settings{.sprites = {LoadSprite("effects/spark")},
                                                           .rate = grandeur.sparksPerSecond,
                                                           .life = {1.2f, 1.8f},
                                                           .speed = {size * 0.25f, size * 0.45f},
                                                           .size = {40, 20}});
}

Object& AddFanfare(Object& parent, Vec2 position, float size, const Grandeur& grandeur) {
    Object& fanfare = AddElement(parent, "Fanfare", Place::Centred(Vec2(size * grandeur.reach), position));
    // Hidden before the sound and the pop are added, so that they wait for the first showing.
    fanfare.Hide();
    fanfare.Add<PopIn>(0.3f);
    fanfare.Add<SoundPlay>(grandeur.sound).OnEnablePlay = true;
    AddImage(fanfare, Place::Fill(), "ui/glow", grandeur.light);
    AddRays(fanfare, Place::Fill(), grandeur.light);
    AddSparkle(fanfare.AddChild("Sparkle"), grandeur, size);
    return fanfare;
}

}  // namespace

Object& AddNightStage(Object& parent, const Place& place) {
    // The stage lies 4 inside its tile and clips its content, so a show wider than the tile is cut
    // off before it covers the rim.
    Object& stage = AddElement(AddTile(parent, place, kNight), "Stage", Place::Fill(Insets::All(4)));
    stage.Add<ClipRect>();
    // The area is the stage's size at this moment, so the stage must have its final place by now.
    stage.Add<ParticleEmitter>(ParticleEmitter::Settings{.sprites = {LoadSprite("effects/spark")},
                                                         .burst = 14,
                                                         .rate = 9,
                                                         .life = {1.5f, 3},
                                                         .speed = {2, 8},
                                                         .size = {20, 8},
                                                         .area = stage.Find<Rect>()->Size()});
    return stage;
}

// The result is in the order of the table, so a tier is the index of its show. All of them spring
// the same dragon.
std::vector<Ref<Object>> AddFanfares(Object& parent, Vec2 position, float size, Object& dragon) {
    std::vector<Ref<Object>> fanfares;
    for (const Grandeur& grandeur : kGrandeurs) {
        // The spring goes on the show itself, since it acts when its own object is shown.
        fanfares.emplace_back(AddFanfare(parent, position, size, grandeur))->Add<Spring>(dragon, grandeur.spring);
    }
    return fanfares;
}

}  // namespace game
