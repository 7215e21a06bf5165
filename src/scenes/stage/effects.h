#pragma once

#include "engine/draw/particle_emitter.h"
#include "scenes/kit/field.h"

namespace game {

/// By EffectName.
std::vector<Template> EffectTemplates();

/// Pieces that are thrown up at once, tumble and fall. `size` is their width.
ParticleEmitter::Settings Debris(std::vector<Sprite> pieces, int count, float size, float speed);
/// A few twinkles that keep drifting up out of an area.
ParticleEmitter::Settings Twinkles(Vec2 area, float rate);
/// Goes off as it is made, with its sound if one is named, and removes itself.
Template Burst(const ParticleEmitter::Settings& settings, std::string_view sound = {});
/// A ring of smoke, for what vanishes or lands.
Template Puff(float size, std::string_view sound = {});

/// Makes a figure rise and sink a little, about its feet.
void AddBreathing(Object& figure);

}  // namespace game
