#pragma once

#include <string>

#include "engine/ui/image.h"

namespace engine {

/// Makes its object's rectangle a button, which fires when a touch that began on it is released on it.
class Button : public Component {
public:
    /// How far what is on a pressed button is drawn below its place, in canvas units.
    static constexpr float kSink = 4;

    /// What it does, for tests and tools: "Store.SetStore(1)".
    std::string name;
    Action onClick;
    /// A button that is not interactable still keeps touches from what lies behind it.
    bool interactable = true;

    /// Drawn in place of the sprite of the Image on the same object; that sprite itself is left alone.
    /// Where one is empty, the image is darkened or greyed instead.
    Sprite pressedSprite;
    Sprite disabledSprite;

    bool IsPressed() const { return mPressed; }
    /// The Image on the same object.
    Ref<Image> image() const;

private:
    friend class UiInput;

    void OnShow() override;
    void OnHide() override;

    /// A touch began on it and has not ended; it looks pressed only while that touch is still over it.
    bool mHeld = false;
    bool mPressed = false;
    std::uint64_t mShownInFrame = 0;
};

/// While it is shown, no touch reaches the buttons and scroll views that are drawn before its object.
class Modal : public Component {};

}  // namespace engine
