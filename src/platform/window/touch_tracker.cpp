/*
 * Keeps a list of contacts that window events change at any time, and turns it into one touch per
 * contact when a frame asks. A contact stays listed until a frame has reported it as ended.
 */
#include "platform/window/touch_tracker.h"

namespace platform {

void TouchTracker::Press(std::int64_t finger, engine::Vec2 position) {
    // A second press without a release ends the earlier contact, so that at most one per finger is
    // unreleased and Held is unambiguous.
    if (Contact* unreleased = Held(finger)) unreleased->released = true;
    mContacts.push_back({finger, mNextId++, position, position});
}

void TouchTracker::Move(std::int64_t finger, engine::Vec2 position) {
    if (Contact* contact = Held(finger)) contact->position = position;
}

void TouchTracker::Release(std::int64_t finger, engine::Vec2 position) {
    Move(finger, position);
    if (Contact* contact = Held(finger)) contact->released = true;
}

void TouchTracker::ReleaseAll() {
    for (Contact& contact : mContacts) contact.released = true;
}

std::vector<engine::Touch> TouchTracker::NextFrame() {
    using engine::TouchPhase;
    std::vector<engine::Touch> touches;
    for (const Contact& contact : mContacts) {
        if (contact.reported) {
            touches.push_back({contact.id, contact.released ? TouchPhase::Ended : TouchPhase::Held, contact.position});
        } else {
            // A touch pressed and released between two frames is reported here at its start; its
            // last position follows with Ended.
            touches.push_back({contact.id, TouchPhase::Began, contact.start});
        }
    }
    // Must come before the marking below, or such a short touch would be erased without its Ended.
    std::erase_if(mContacts, [](const Contact& contact) { return contact.reported && contact.released; });
    for (Contact& contact : mContacts) contact.reported = true;
    return touches;
}

TouchTracker::Contact* TouchTracker::Held(std::int64_t finger) {
    for (Contact& contact : mContacts) {
        if (contact.finger == finger && !contact.released) return &contact;
    }
    return nullptr;
}

}  // namespace platform
