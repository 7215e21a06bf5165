#pragma once

#include "engine/draw/graphic.h"

namespace engine {

/// Throws out small pictures, from the moment it is shown. Distances are local units.
/// Each particle's path follows from its number alone, so an emitter costs nothing until it is drawn.
class ParticleEmitter : public Graphic {
public:
    struct Span {
        float from = 0;
        float to = 0;
    };

    struct Settings {
        /// Each particle takes one of these.
        std::vector<Sprite> sprites;
        /// How many at the start, and how many each second after it.
        int burst = 0;
        float rate = 0;
        /// Each particle draws its own value from these spans. Direction is in degrees, anticlockwise from the x axis.
        Span life{0.5f, 0.8f};
        Span speed{1, 3};
        Span direction{0, 360};
        Span spin;
        /// The width of a particle as it is born and as it dies.
        Span size{0.3f, 0.3f};
        /// The size of the box that they start in.
        Vec2 area;
        Vec2 gravity;
        /// The colour that `colour` changes to over a particle's life.
        Colour endColour = kClear;
        Blend blend = Blend::Normal;
        /// Goes on while play is paused.
        bool realTime = false;
    };

    Settings settings;

    explicit ParticleEmitter(Settings settings, int order = 0);

    void Draw(Painter& painter) override;

private:
    void OnShow() override;
    void DrawParticle(Painter& painter, std::int64_t number, float age) const;
    double Clock() const;

    double mStart = 0;
    std::uint32_t mSeed = 0;
};

}  // namespace engine
