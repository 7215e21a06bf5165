#pragma once

#include "core/prelude.h"

namespace game {

/// The face of the local share sheet: shows the screenshot, shares it and says where it went. Closing it gives the
/// picture up.
class ShareWindow : public Component {
public:
    Ref<Image> preview;
    Ref<Button> shareButton;
    /// Takes the button's place once the picture has been shared.
    Ref<Object> receipt;
    Ref<Text> pathText;
    Ref<Object> failureNotice;

    void Share();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void FollowSheet();
};

}  // namespace game
