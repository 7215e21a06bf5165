#pragma once

// What the six skills are made of.

#include "battle/skills/soul_stone_damage.h"
#include "engine/draw/particle_emitter.h"
#include "scenes/skills/surge.h"

namespace game {

/// The stretch that a skill covers: from the hero to beyond the edge of the widest screen.
inline constexpr float kSweepFrom = -4.2f;
inline constexpr float kSweepTo = 12;
/// The height of the middle of the monsters' road.
inline constexpr float kRoad = -2.3f;

/// One of `count` equal stretches of the sweep.
struct Stretch {
    int index;
    int count;

    float Width() const { return (kSweepTo - kSweepFrom) / static_cast<float>(count); }
    float Middle() const { return kSweepFrom + (static_cast<float>(index) + 0.5f) * Width(); }
};

/// A hidden wave part, on the road at an x.
Object& AddPart(Object& skill, float x);

/// A zone across the whole road, for as long as it is shown or for some seconds.
SoulStoneDamage& AddZone(Object& part, SkillType type, float width, float armSeconds);
SoulStoneDamage& AddZone(Object& part, SkillType type, float width, float armSeconds, float seconds);

/// A picture that stands among the figures, at an offset from the middle of the road.
Object& AddStanding(Object& part, Vec2 offset, float scale, Sprite sprite = {});
/// The same, playing a loop of frames.
Object& AddStanding(Object& part, Vec2 offset, float scale, std::string_view frames, float frameSeconds);

/// Particles of one picture, drawn over the figures.
ParticleEmitter& AddParticles(Object& part, std::string_view picture, ParticleEmitter::Settings settings,
                              Colour colour = kWhite);
/// Tints the whole backdrop for a while.
void AddWash(Object& skill, Colour colour, float seconds);
/// Plays when the object is first shown.
void AddSound(Object& object, std::string_view sound);

}  // namespace game
