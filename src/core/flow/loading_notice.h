#pragma once

#include "core/prelude.h"

namespace game {

/// Sends the loading scene on to where the change leads.
class PlayLoading : public Component {
private:
    void OnCreate() override;
};

/// Flips between two pictures, and shows how far the load has come.
class LoadingNotice : public Component {
public:
    Ref<Image> img;
    Ref<Text> loadingText;
    Sprite img1;
    Sprite img2;

private:
    void OnShow() override { Start(Animate()); }
    Routine Animate();

    bool mImgChange = false;
};

}  // namespace game
