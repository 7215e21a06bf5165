#include "engine/ui/ui_input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/time/time.h"
#include "engine/ui/touch_map.h"
#include "engine/world.h"

namespace engine {
namespace {

/// A finger that has moved this many units along a scroll view is dragging it, and no longer pressing.
constexpr float kDragThreshold = 12;
/// A touch on content that glides faster than this only stops it.
constexpr float kFastGlide = 300;

}  // namespace

void UiInput::Process(World& world, const FrameInput& input) {
    // A touch can vanish without ending, as when the application is suspended.
    Drop([&input](const Grip& grip) {
        return std::none_of(input.touches.begin(), input.touches.end(),
                            [&grip](const Touch& touch) { return touch.id == grip.touch; });
    });

    // Fingers that land together share a map, since landing changes nothing on it. Moving and lifting may.
    std::optional<TouchMap> landing;
    for (const Touch& touch : input.touches) {
        ForgetHidden();
        const Vec2 point = world.screen().PixelToCanvas(touch.position);
        if (touch.phase == TouchPhase::Began) {
            Begin(landing ? *landing : landing.emplace(world), touch.id, point);
            continue;
        }
        landing.reset();
        const auto grip =
            std::find_if(mGrips.begin(), mGrips.end(), [&touch](const Grip& held) { return held.touch == touch.id; });
        if (grip == mGrips.end()) continue;
        Move(*grip, point);
        if (touch.phase == TouchPhase::Ended) End(world, *grip, point);
    }

    if (input.wheel == 0) return;
    const TouchMap map(world);
    const TouchMap::Target* target = map.At(world.screen().PixelToCanvas(input.pointer));
    if (target && target->scrollView) target->scrollView->Turn(input.wheel);
}

void UiInput::Begin(const TouchMap& map, int touch, Vec2 point) {
    Drop([touch](const Grip& grip) { return grip.touch == touch; });
    const TouchMap::Target* target = map.At(point);
    if (!target) return;

    Grip grip{touch, {}, {}, point, point};
    bool stopsGlide = false;
    if (ScrollView* view = target->scrollView; view && !view->mHeld) {
        stopsGlide = std::abs(view->mSpeed) > kFastGlide;
        view->mSpeed = 0;
        view->mHeld = true;
        grip.scrollView = view;
    }
    // Nobody can have aimed at a button that appeared in this very frame, perhaps because of this very touch.
    Button* button = target->button;
    if (button && button->interactable && !button->mHeld && !stopsGlide && button->mShownInFrame != Time::Frame()) {
        button->mHeld = true;
        button->mPressed = true;
        grip.button = button;
    }
    mGrips.push_back(grip);
}

void UiInput::Move(Grip& grip, Vec2 point) {
    if (ScrollView* view = grip.scrollView.Get()) {
        if (!grip.dragging && std::abs(view->Along(point) - view->Along(grip.start)) > kDragThreshold) {
            grip.dragging = true;
            LetGoOfButton(grip);
        }
        if (grip.dragging) {
            view->Drag(view->Along(point) - view->Along(grip.last));
            grip.last = point;
        }
    }
    if (grip.button) grip.button->mPressed = grip.button->object().Find<Rect>()->WorldBox().Contains(point);
}

void UiInput::End(World& world, Grip& grip, Vec2 point) {
    const Ref<Button> button = grip.button;
    Drop([touch = grip.touch](const Grip& other) { return other.touch == touch; });
    if (!button || !button->interactable || !button->onClick || button->object().IsDoomed()) return;

    const TouchMap map(world);
    const TouchMap::Target* target = map.At(point);
    if (!target || target->button != button.Get()) return;
    // A copy, because the action may replace itself.
    const Action action = button->onClick;
    button->Attempt("a button", action);
}

void UiInput::LetGoOfButton(Grip& grip) {
    if (grip.button) {
        grip.button->mHeld = false;
        grip.button->mPressed = false;
    }
    grip.button = nullptr;
}

void UiInput::Drop(const std::function<bool(const Grip&)>& which) {
    for (Grip& grip : mGrips) {
        if (!which(grip)) continue;
        LetGoOfButton(grip);
        if (grip.scrollView) grip.scrollView->mHeld = false;
    }
    std::erase_if(mGrips, which);
}

void UiInput::ForgetHidden() {
    for (Grip& grip : mGrips) {
        if (grip.button && !grip.button->mHeld) grip.button = nullptr;
        if (grip.scrollView && !grip.scrollView->mHeld) grip.scrollView = nullptr;
    }
}

}  // namespace engine
