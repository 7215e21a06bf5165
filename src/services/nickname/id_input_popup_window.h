#pragma once

#include <memory>

#include "core/prelude.h"

namespace platform {
struct TextEntry;
}

namespace game {

class BtnPvp;

/// Asks for the nickname that the player duels under, before the first duel.
class IdInputPopupWindow : public Component {
public:
    Ref<Text> IDSelectText;
    Ref<BtnPvp> btnPvp;

    /// Opens the keyboard.
    void ButtonDown();
    /// Accepts the nickname as it stands, and presses the duel button again.
    void Succes();

private:
    void OnUpdate() override;
    void OnHide() override { mKeyboard.reset(); }

    std::shared_ptr<const platform::TextEntry> mKeyboard;
    std::string mText;
};

}  // namespace game
