#pragma once

#include "core/prelude.h"

namespace game {

/// Asks before quitting, with play paused and the record saved. On the Google flavours it also shows the partner game.
class ExitPopup : public Component {
public:
    /// The promotion.
    Ref<Image> image;
    /// The question.
    Ref<Text> text;
    /// The partner game's picture.
    Sprite pellham;
    /// Answers a tap on the promotion if that has no address.
    Ref<Object> noLinkNotice;

    void Yes();
    void No();
    void LinkDown();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
