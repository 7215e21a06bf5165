#pragma once

#include "engine/ui/image.h"

namespace engine {

/// Shows a value from 0 to 1 along its object's rectangle, left to right.
class Slider : public Component {
public:
    /// Either may be empty. The handle is a child of the slider's object.
    Ref<Image> fill;
    Ref<Object> handle;

    float Value() const { return mValue; }
    void SetValue(float value);

private:
    void OnShow() override { SetValue(mValue); }

    float mValue = 0;
};

}  // namespace engine
