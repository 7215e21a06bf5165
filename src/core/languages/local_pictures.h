#pragma once

// Pictures that differ by language. Each `list` is in the order of PhoneLanguage; a fourth picture is the Korean one
// for the stores that want their own.

#include "core/prelude.h"

namespace game {

class LocalChanceSpriteSelect : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Sprite> list;

private:
    void OnShow() override;
};

class LocalChangeImageSelect : public Component {
public:
    Ref<Image> image;
    std::vector<Sprite> list;
    /// It shows a store's badge, and so takes the fourth picture on the Apple flavours.
    bool isStoreBtn = false;

private:
    void OnShow() override;
};

/// Takes the fourth picture on the `onstore` flavour.
class LogoLocalChangeImgSelect : public Component {
public:
    Ref<Image> image;
    std::vector<Sprite> list;

private:
    void OnShow() override;
};

}  // namespace game
