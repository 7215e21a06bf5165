#pragma once

#include "core/prelude.h"

namespace game {

/// Fades the maker's logo in and out, once for each launch. It keeps to real time, because the intro beneath it has
/// paused play.
class QuillmereLogo : public Component {
public:
    /// Covers the screen, and keeps touches from what lies under it.
    Ref<Image> parent;
    Ref<Image> logo;
    Ref<Text> text;
    Ref<Object> rootObject;

private:
    void OnCreate() override;
    Routine StartCol();
    void Cover(bool covers);
    void Fade(float alpha, float seconds);
};

}  // namespace game
