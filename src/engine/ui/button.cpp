/*
 * Notes the frame in which a button is shown, and drops its press on hiding.
 */
#include "engine/ui/button.h"

#include "engine/objects/object.h"
#include "engine/time/time.h"

namespace engine {

Ref<Image> Button::image() const {
    return object().Find<Image>();
}

void Button::OnShow() {
    mShownInFrame = Time::Frame();
}

void Button::OnHide() {
    mHeld = false;
    mPressed = false;
}

}  // namespace engine
