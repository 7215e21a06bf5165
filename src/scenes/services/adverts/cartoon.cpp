/*
 * Turns a list of cues into figures that act by themselves. AddCartoon makes one hidden figure for
 * each cue, and gives the set they share one Performer for each, so that no Performer sits on the
 * figure it shows and hides. A Performer works out place, tilt and frame afresh from its own
 * clock.
 */
#include "scenes/services/adverts/cartoon.h"

#include <cmath>

#include "core/sound/sound_play.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 0.12f;
constexpr float kRocksPerSecond = 5;

/// Shows, moves and hides a figure as its cue says.
class Performer : public Component {
public:
    Performer(Cue cue, SpriteRenderer& figure) : mCue(std::move(cue)), mFigure(figure) {}

private:
    void OnShow() override { Perform(); }
    void OnUpdate() override {
        mClock += Time::RealDelta();
        Perform();
    }

    void Perform() {
        Object& figure = mFigure->object();
        // The end is exclusive, so where one cue ends as the next begins only the next is shown.
        figure.SetActive(mClock >= mCue.begins && mClock < mCue.ends);
        if (!figure.IsActive()) return;

        const float seconds = mClock - mCue.begins;
        const float share = seconds / (mCue.ends - mCue.begins);
        // One arch for each hop: with two hops, share 0.25 is the first peak and 0.5 the landing
        // between.
        const float lift = mCue.hopHeight * std::abs(std::sin(share * static_cast<float>(mCue.hops) * kPi));
        const float tilt = mCue.rocking * std::sin(seconds * kRocksPerSecond * 2 * kPi) + mCue.turn * share;
        figure.SetLocalPosition({mCue.from + mCue.way * share + Vec2(0, lift), 0});
        figure.SetLocalRotation(Rotation::Euler({0, 0, tilt}));
        // At 0.3 seconds the index is 2, which wraps to frame 0 of two.
        mFigure->sprite = mCue.frames.at(static_cast<std::size_t>(seconds / kFrameSeconds) % mCue.frames.size());
    }

    Cue mCue;
    Ref<SpriteRenderer> mFigure;
    float mClock = 0;
};

}  // namespace

void AddCartoon(Object& picture, std::vector<Cue> script) {
    picture.Add<ClipRect>();
    Object& set = picture.AddChild("Cartoon");
    set.SetScale(kPictureUnitsPerWorldUnit);
    for (Cue& cue : script) {
        Object& figure = set.AddChild(cue.frames.at(0)->name);
        figure.Hide();
        // Only the width takes the sign, or a mirrored figure would also stand on its head.
        figure.SetScale({cue.scale, std::abs(cue.scale), 1});
        if (cue.sound) figure.Add<SoundPlay>(cue.sound).OnEnablePlay = true;
        auto& renderer = figure.Add<SpriteRenderer>();
        renderer.colour = cue.colour;
        set.Add<Performer>(std::move(cue), renderer);
    }
}

}  // namespace game
