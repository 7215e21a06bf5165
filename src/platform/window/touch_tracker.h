#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input.h"

namespace platform {

/// Turns fingers that come and go at any moment into the touches of each frame. However short a touch is, it is Began
/// in one frame and Ended in a later one.
class TouchTracker {
public:
    /// `finger` tells apart those that are down together.
    void Press(std::int64_t finger, engine::Vec2 position);
    void Move(std::int64_t finger, engine::Vec2 position);
    void Release(std::int64_t finger, engine::Vec2 position);
    /// For when the releases themselves will not arrive.
    void ReleaseAll();

    std::vector<engine::Touch> NextFrame();

private:
    struct Contact {
        std::int64_t finger = 0;
        int id = 0;
        engine::Vec2 start;
        engine::Vec2 position;
        bool reported = false;
        bool released = false;
    };

    Contact* Held(std::int64_t finger);

    std::vector<Contact> mContacts;
    int mNextId = 0;
};

}  // namespace platform
