#pragma once

#include <string>
#include <string_view>

#include "engine/draw/graphic.h"

namespace engine {

/// A run of pictures.
struct Clip {
    struct Event {
        /// It happens as this frame begins; the number of frames stands for the clip's end.
        int frame = 0;
        Action action;
    };

    std::vector<Sprite> frames;
    float frameSeconds = 0.1f;
    /// A clip that does not loop stays on its last frame.
    bool loops = true;
    std::vector<Event> events;
};

/// Plays clips on the Picture of its object. The first clip starts afresh each time the animator is shown.
class Animator : public Component {
public:
    /// Goes on while play is paused.
    bool realTime = false;

    Animator() = default;
    explicit Animator(Clip first) { Add({}, std::move(first)); }

    /// Adds a clip, and the trigger that starts it.
    void Add(std::string trigger, Clip clip);
    /// Plays a trigger's clip from its start. An unknown trigger is logged.
    void SetTrigger(std::string_view trigger);
    /// Goes back to the start of the first clip.
    void Rebind() { Play(0); }

    float Speed() const { return mSpeed; }
    /// At 0 the picture stands still and no event happens.
    void SetSpeed(float speed);
    /// How many times the clip has played through, with the fraction.
    float NormalisedTime() const;

private:
    void OnShow() override { Rebind(); }
    void OnUpdate() override;
    const Clip& clip() const { return mClips[mClip].second; }
    int FrameCount() const;
    void Play(std::size_t clip);
    /// False if an event started another clip, or stopped or hid this animator.
    bool BeginFrame(int frame);
    void ShowFrame(int frame);

    std::vector<std::pair<std::string, Clip>> mClips;
    Ref<Picture> mPicture;
    std::size_t mClip = 0;
    float mSpeed = 1;
    /// In frames of the clip, since its present round began.
    float mPosition = 0;
    int mNextFrame = 0;
    int mRounds = 0;
    unsigned mPlayCount = 0;
};

}  // namespace engine
