/*
 * Builds two showpieces. The fever is one hidden object with sky, aura, burning bar and cry
 * beneath it, so that showing or hiding it switches them together; nothing here removes it. The
 * level-up cheer is a template, made by a watcher on the hero whenever the recorded level rises,
 * and it removes itself. Draw orders just above the scenery keep the sky's layers behind the
 * action.
 */
#include "scenes/stage/spectacles.h"

#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/effects.h"
#include "scenes/stage/stage.h"
#include "services/animation/movers.h"
#include "services/animation/pulses.h"
#include "services/animation/removers.h"
#include "texts/stage.h"

namespace game {
namespace {

constexpr Vec3 kChest{0, 1.3f, 0};
/// Wider and higher than any screen sees.
constexpr Vec2 kWholeField{26, 14};

// Compares the recorded level with the last one seen, at every frame, so whatever raises the level
// need not know of the cheer.
class LevelUpCheer : public Component {
public:
    explicit LevelUpCheer(Template cheer) : mCheer(std::move(cheer)) {}

private:
    // Starts from the present level, so that neither the level a hero arrives with nor one gained
    // while hidden is cheered.
    void OnShow() override { mLevel = Record().level; }
    /// Levels that come faster than the cheer lasts share one.
    void OnUpdate() override {
        const int level = Record().level;
        // The exchange must come first, so that the level is stored even while a cheer is showing.
        // If 5 is cheered and 6 follows within its 1.3 seconds, 6 is noted silently and not
        // cheered late. mShowing empties when the cheer removes itself, which lets the next one
        // through.
        if (level > std::exchange(mLevel, level) && !mShowing) mShowing = Instantiate(mCheer, object());
    }

    Template mCheer;
    Ref<Object> mShowing;
    int mLevel = 0;
};

void AddShockwave(Object& parent, Colour colour, float size) {
    SpriteRenderer& ring = AddSprite(parent, "effects/ring", kChest, Order::Effects);
    ring.colour = colour;
    auto& fade = ring.object().Add<FadeScale>();
    fade.fadeOut = true;
    // Fading and growing take the same half second, so the ring is gone as it reaches its full
    // size.
    fade.fadetime = fade.scaleTime = 0.5f;
    fade.scaleSize = size;
}

void BuildCheer(Object& cheer) {
    // One length for the cheer and its words, so that neither outlasts the other. The stars live
    // 0.95 seconds at most and are gone before it ends.
    constexpr float kSeconds = 1.3f;
    cheer.Add<AutoDestoryObject>(kSeconds);
    cheer.Add<SoundPlay>("ui/level_up").IsPlay = true;
    AddShockwave(cheer, kGoldText, 3.2f);
    cheer.AddChild("Stars", kChest)
        .Add<ParticleEmitter>(Debris({LoadSprite("effects/star")}, 14, 0.45f, 10), Order::Effects);

    Object& words = cheer.AddChild("Words", {0.2f, 3.3f, 0});
    AddLabel(AddFieldPanel(words, {}, {260, 52}, Order::Pickups), Place::Fill(), OnColour(38).In(kGoldText),
             TextId::LevelUpCheer);
    words.Add<PopIn>(0.2f);
    auto& rise = words.Add<ObjectSimpleMove>();
    rise.moveDirection = MoveDirection::Up;
    // Over 1.3 seconds this lifts the words by 0.78, from 3.3 to about 4.1 above the hero's
    // origin.
    rise.speed = 0.6f;
    rise.destroyTime = kSeconds;
}

/// A pulsing sunset over the backdrop, with rays that turn about the hero.
void AddBlazingSky(Object& fever, Vec3 heroFeet) {
    // Wash, rays and sparks take the three orders above the scenery in turn, each drawn over the
    // one before.
    SpriteRenderer& wash = AddSprite(fever, "ui/tile", {}, Order::Scenery + 1);
    wash.colour = Colour::Rgb(0xff5a1f, 0.65f);
    wash.object().SetScale(80);
    auto& pulse = wash.object().Add<FadePumping>();
    pulse.minAmount = 0.6f;
    pulse.maxAmount = 0.72f;
    pulse.minTime = pulse.maxTime = 0.45f;

    SpriteRenderer& rays = AddSprite(fever, "ui/rays", heroFeet + kChest, Order::Scenery + 2);
    rays.colour = kGoldText.WithAlpha(0.85f);
    rays.object().SetScale(5.5f);
    rays.object().Add<Spin>(-40.f);

    // The burst puts 20 sparks across the field at once; without it the sky would start bare and
    // fill only at 45 a second.
    const ParticleEmitter::Settings sparks{.sprites = {LoadSprite("effects/spark"), LoadSprite("effects/star")},
                                           .burst = 20,
                                           .rate = 45,
                                           .speed = {6, 12},
                                           .direction = {10, 25},
                                           .spin = {-300, 300},
                                           .size = {0.5f, 0.2f},
                                           .area = kWholeField};
    fever.Add<ParticleEmitter>(sparks, Order::Scenery + 3);
}

// Speed and width follow `size`, so the same flames serve in world units and on a canvas: a size
// of 1.2 rises at about 1.4 to 3.1, and one of 52 at about 62 to 135.
ParticleEmitter::Settings Flames(Vec2 area, float size, float rate) {
    return {.sprites = {LoadSprite("effects/flame")},
            .rate = rate,
            .life = {0.4f, 0.8f},
            .speed = {size * 1.2f, size * 2.6f},
            .direction = {82, 98},
            .size = {size, size * 0.3f},
            .area = area};
}

/// Flames lick up from behind the bar, whatever the screen's shape.
void AddBurningBar(Object& fever) {
    // One layer below the display, so that the bar hides the roots of the flames.
    Object& canvas = AddCanvas(fever, "Flames", Layer::Hud - 1);
    AddElement(canvas, "Hearth", Place::At(Anchor::Bottom, {0, kBarHeight - 18}, {}))
        .Add<ParticleEmitter>(Flames({1720, 0}, 52, 130));
}

void AddFeverCry(Object& fever, Vec3 place) {
    Object& cry = fever.AddChild("Cry", place);
    cry.Rotate({0, 0, 6});
    cry.Add<PopIn>(3);
    // The pulse has an object of its own, so that the scale it sets does not meddle with the
    // pop-in and tilt of the outer one.
    Object& beat = cry.AddChild("Beat");
    auto& pump = beat.Add<ScalePumping>();
    pump.minScale = 0.94f;
    pump.maxScale = 1.08f;
    pump.time = 0.22f;
    AddLabel(AddFieldPanel(beat, {}, {250, 90}), Place::Fill(), OnColour(62).In(kGoldText), TextId::FeverCry);
}

}  // namespace

Object& AddFeverSpectacle(Object& scene, Vec3 heroFeet, Vec3 cry) {
    Object& fever = scene.AddChild("Fever");
    // Hidden before the parts go in, so that none of them shows while the rest are being built.
    fever.Hide();
    AddBlazingSky(fever, heroFeet);
    fever.AddChild("Aura", heroFeet + Vec3(0, 1, 0.01f)).Add<ParticleEmitter>(Flames({2.2f, 1.6f}, 1.2f, 36));
    AddBurningBar(fever);
    AddFeverCry(fever, cry);
    return fever;
}

void AddLevelUpCheer(Object& hero) {
    // The watcher sits on a child of the hero and makes the cheer beneath itself, so the cheer
    // follows the hero.
    hero.AddChild("Cheer").Add<LevelUpCheer>(Template("Level up", BuildCheer));
}

}  // namespace game
