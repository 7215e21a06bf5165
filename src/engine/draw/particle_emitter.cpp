/*
 * Draws particles from nothing but the time since the emitter was shown, keeping no state for
 * each. Draw works out which numbers can be alive, and DrawParticle derives the traits of each
 * from the seed and its number, so a particle looks the same in every frame. The order of the
 * picks is part of that: moving one changes the traits after it.
 */
#include "engine/draw/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/oracle.h"
#include "engine/draw/painter.h"
#include "engine/objects/object.h"
#include "engine/time/time.h"

namespace engine {

ParticleEmitter::ParticleEmitter(Settings settings, int order) : settings(std::move(settings)) {
    sortingOrder = order;
}

double ParticleEmitter::Clock() const {
    return settings.realTime ? Time::RealNow() : Time::Now();
}

void ParticleEmitter::OnShow() {
    mStart = Clock();
    // Not from the oracle: adding a sparkle must not change what the rules draw.
    mSeed = Scatter(Time::Frame() + std::hash<float>()(object().Position().x + object().Position().y));
}

void ParticleEmitter::Draw(Painter& painter) {
    if (settings.sprites.empty()) return;
    const double elapsed = Clock() - mStart;
    const double longestLife = std::max(settings.life.from, settings.life.to);
    if (elapsed < longestLife) {
        // Burst particles count down from -1, so they share no traits with the stream, which
        // counts up from 0.
        for (int i = 1; i <= settings.burst; ++i) DrawParticle(painter, -i, static_cast<float>(elapsed));
    }
    if (settings.rate <= 0) return;
    // At a rate of 10 with a longest life of 0.5, after 2 seconds these are 15 and 20; number 18
    // was born at 1.8 and is 0.2 old. Those with shorter lives are dropped in DrawParticle.
    const auto oldest = static_cast<std::int64_t>(std::max(0.0, elapsed - longestLife) * settings.rate);
    const auto newest = static_cast<std::int64_t>(elapsed * settings.rate);
    for (std::int64_t i = oldest; i <= newest; ++i) {
        DrawParticle(painter, i, static_cast<float>(elapsed - static_cast<double>(i) / settings.rate));
    }
}

void ParticleEmitter::DrawParticle(Painter& painter, std::int64_t number, float age) const {
    // Each particle has sixteen values to itself, of which at most eight are used below.
    std::uint64_t trait = (std::uint64_t{mSeed} << 32) + static_cast<std::uint64_t>(number) * 16;
    const auto pick = [&trait](Span span) {
        return Lerp(span.from, span.to, static_cast<float>(Scatter(++trait) % 4096) / 4096);
    };

    const float spent = age / pick(settings.life);
    // Written this way round to catch a life of 0 as well: at age 0 the quotient is not a number,
    // and no comparison with it holds.
    if (!(spent < 1)) return;
    const float direction = Radians(pick(settings.direction));
    const Vec2 velocity = Vec2(std::cos(direction), std::sin(direction)) * pick(settings.speed);
    // Braces fix the order of the two picks, which parentheses would leave open.
    const Vec2 start = settings.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    const float spin = pick(settings.spin);
    const float degrees = spin == 0 ? 0 : pick({0, 360}) + spin * age;
    const Sprite& sprite = settings.sprites[Scatter(++trait) % settings.sprites.size()];
    const float width = Lerp(settings.size.from, settings.size.to, spent);
    // Squaring holds the first colour longer: halfway through life, a quarter of the change is
    // done.
    painter.Stamp(sprite, start + velocity * age + settings.gravity * (age * age / 2), width / sprite->box.Size().x,
                  degrees, Lerp(colour, settings.endColour, spent * spent), settings.blend);
}

}  // namespace engine
