#pragma once

#include "core/prelude.h"

// Components that fit an element to the build's flavour, once, when it is created.

namespace game {

/// Hides its element on the two Google flavours.
class GoogleEnableObject : public Component {
    void OnCreate() override;
};

/// Hides its element unless the flavour is one of Google's or Apple's.
class GoogleAppleEnableObject : public Component {
public:
    bool mustShow = false;

private:
    void OnCreate() override;
};

/// Moves its element to a local position on the two Google flavours.
class GoogleMoveUIPos : public Component {
public:
    float xPos = 0;
    float yPos = 0;
    float zPos = 0;

private:
    void OnCreate() override;
    virtual bool Applies() const;
};

/// The same on Apple's flavours too.
class GoogleAppleMoveUIPos : public GoogleMoveUIPos {
    bool Applies() const override;
};

}  // namespace game
