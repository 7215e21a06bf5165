/*
 * Builds the stage's short-lived effects as templates: recipes that dress a fresh object each time
 * one is made. Sprites are loaded while a template is built and then captured, so making an effect
 * only copies handles. Flash and Burst put a removal timer on what they make, and Puff is a Burst
 * of smoke. Debris and Twinkles return bare emitter settings, which a caller places on an object
 * of its own.
 */
#include "scenes/stage/effects.h"

#include "battle/enemies/wall_parts.h"
#include "core/sound/sound_play.h"
#include "services/animation/pulses.h"
#include "services/animation/removers.h"

namespace game {
namespace {

// Outlasts the 0.95 seconds that the longest-lived piece of Debris can last, so that the object is
// not removed under its particles.
constexpr float kBurstSeconds = 1;

/// Plays its frames once, and is gone.
Template Flash(std::string_view frames, float frameSeconds, float scale = 1) {
    return {std::string(frames), [clip = Once(frames, frameSeconds), scale](Object& flash) {
                flash.SetScale(scale);
                flash.Add<SpriteRenderer>(clip.frames.front(), Order::Effects);
                flash.Add<Animator>(clip);
                // The timer follows from the clip: six frames at 0.05 seconds would be removed
                // after 0.3 seconds.
                flash.Add<AutoDestoryObject>(clip.frameSeconds * static_cast<float>(clip.frames.size()));
            }};
}

Template WallBlast() {
    return {"Wall blast", [](Object& blast) {
                auto& waves = blast.Add<BoomWall>();
                waves.firstBoom = {{-1, 0.3f, 0}, {1, -0.3f, 0}};
                waves.SecondBoom = {{-2.6f, -0.7f, 0}, {0, 1.2f, 0}, {2.6f, 0.6f, 0}};
                waves.ThirdBoom = {{-4, 0.9f, 0}, {-1.2f, -1.2f, 0}, {2, -1.2f, 0}, {4, -0.4f, 0}};
            }};
}

}  // namespace

// The position in this list is the key, so a new effect must go in at the place of its EffectName.
std::vector<Template> EffectTemplates() {
    return {Flash("effects/slash", 0.05f),
            Flash("effects/critical", 0.06f),
            Flash("effects/hit", 0.06f),
            WallBlast(),
            Flash("effects/boom", 0.07f, 1.3f),
            Puff(0.6f),
            Flash("effects/fire_slash", 0.05f, 1.15f)};
}

// Pieces fly up in a fan, at 40 to 100 percent of `speed`. With a speed of 10 one thrown straight
// up turns after 10 / 16, or about 0.63 seconds, so the faster ones are seen to fall as well.
ParticleEmitter::Settings Debris(std::vector<Sprite> pieces, int count, float size, float speed) {
    return {.sprites = std::move(pieces),
            .burst = count,
            .life = {0.55f, 0.95f},
            .speed = {speed * 0.4f, speed},
            .direction = {15, 165},
            .spin = {-500, 500},
            .size = {size, size * 0.8f},
            .gravity = {0, -16}};
}

ParticleEmitter::Settings Twinkles(Vec2 area, float rate) {
    return {.sprites = {LoadSprite("effects/spark")},
            .rate = rate,
            .life = {0.6f, 1.1f},
            .speed = {0.2f, 0.7f},
            .direction = {60, 120},
            .size = {0.32f, 0.08f},
            .area = area};
}

Template Burst(const ParticleEmitter::Settings& settings, std::string_view sound) {
    // The sound's name is copied into a string, because the template may outlive the text that the
    // view points to.
    return {"Burst", [settings, sound = std::string(sound)](Object& burst) {
                burst.Add<ParticleEmitter>(settings, Order::Effects);
                burst.Add<AutoDestoryObject>(kBurstSeconds);
                if (!sound.empty()) burst.Add<SoundPlay>(sound).IsPlay = true;
            }};
}

// Speed, spread and width all grow with `size`, but the life does not: a size of 2 drifts at 3 to
// 6 and still clears within half a second.
Template Puff(float size, std::string_view sound) {
    return Burst({.sprites = {LoadSprite("effects/smoke")},
                  .burst = 9,
                  .life = {0.3f, 0.5f},
                  .speed = {size * 1.5f, size * 3},
                  .spin = {-90, 90},
                  .size = {size, size * 0.5f},
                  .area = Vec2(size * 0.6f)},
                 sound);
}

void AddBreathing(Object& figure) {
    auto& breath = figure.Add<ScalePumpingDetaill>();
    breath.minScale = 0.98f;
    breath.maxScale = 1.02f;
    breath.time = 0.7f;
    breath.yDir = 1;
}

}  // namespace game
