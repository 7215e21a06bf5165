#pragma once

#include "core/prelude.h"

namespace game {

/// Fades its picture to and fro between two opacities, while play runs.
class FadePumping : public Component {
public:
    /// Goes to `minAmount` first. The first phase always lasts `minTime`, the second `maxTime`.
    bool firstFadeIn = false;
    float waitStartTime = 0;
    float minTime = 0;
    float minAmount = 0;
    float maxTime = 0;
    float maxAmount = 0;
    /// Holds only until it is first hidden.
    bool PlayEvenAfterTheGame = false;

    void StartFadeCol();

private:
    void OnShow() override;
    void OnHide() override { PlayEvenAfterTheGame = false; }
    Routine Pumping(Ref<Picture> picture);
};

/// Fades and scales its sprite once, and then destroys its object.
class FadeScale : public Component {
public:
    bool fadeOut = false;
    float fadetime = 0;
    float scaleSize = 0;
    float scaleTime = 0;
    /// If 0, showing sets it to just after the longer of the two.
    float destoryTime = 0;

private:
    void OnShow() override;
};

/// Swells and shrinks while play runs.
class ScalePumping : public Component {
public:
    float minScale = 0;
    float maxScale = 0;
    float time = 0;

private:
    void OnShow() override { Start(Pumping()); }
    Routine Pumping();
};

/// Swells and shrinks along the axes whose weight is at least 1, whether play runs or not.
class ScalePumpingDetaill : public Component {
public:
    float minScale = 0;
    float maxScale = 0;
    float time = 0;
    float xDir = 0;
    float yDir = 0;
    float zDir = 0;

private:
    void OnShow() override { Start(Pumping()); }
    Routine Pumping();
    void ScaleTo(float scale);
};

}  // namespace game
