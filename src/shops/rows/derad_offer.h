#pragma once

#include "core/ui/button_look.h"

namespace game {

/// A button that sells one thing for Derad: a body, a fairy or a pack of cards.
class DeradOffer : public Component {
public:
    std::int64_t price = 0;
    Action grant;
    /// For what is sold only once: the offer hides when this holds.
    std::function<bool()> isOwned;

    Ref<Button> button;
    Ref<Text> priceText;
    ButtonLook affordableLook;
    ButtonLook tooDearLook;

    /// Pays, grants and saves. Without enough Derad it changes nothing.
    void Buy();

private:
    void OnShow() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();
};

}  // namespace game
