#pragma once

#include "core/prelude.h"

// Components that fit an element to the screen's shape, once, when it is created.
// A long screen is more than twice as wide as it is high.

namespace game {

/// Makes its element a fifth smaller on a long screen.
class IphoneXScaleRectTransform : public Component {
    void OnCreate() override;
};

/// Gives its grid another cell size on a long screen.
class IphoneXShopCellSize : public Component {
public:
    float x = 0;
    float y = 0;

private:
    void OnCreate() override;
};

/// On a long screen, moves its element to `yPos`, or else sets its insets from its anchors.
class IphoneXShopMoveBtn : public Component {
public:
    bool isOnlyYPosMove = false;
    float yPos = 0;
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

private:
    void OnCreate() override;
};

/// Makes its grid's cells taller, and its top padding larger, by up to three steps as the screen gets squarer.
class ReSizeOrthoContentGroup : public Component {
public:
    float cellSize = 30;
    int paddingTop = 25;

private:
    void OnCreate() override;
};

}  // namespace game
