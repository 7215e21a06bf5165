#pragma once

#include "core/prelude.h"
#include "services/layout/flavour_adapters.h"

namespace game {

/// Asks before quitting, with play paused and the record saved, and says whether that save was written. On the Google
/// flavours it also shows the partner game, if the settings give its page.
class ExitPopup : public Component {
public:
    /// The partner game's picture is shown: on the Google flavours, once the settings give its page.
    static bool ShowsPromotion();

    /// The promotion.
    Ref<Image> image;
    /// The question.
    Ref<Text> text;
    /// Under the question: one says that the last save was written, the other that it was not. The save made as the
    /// popup opens is the first; any later one while it is open, such as on leaving the game and coming back, counts.
    Ref<Object> savedLine;
    Ref<Object> notSavedLine;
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
    Routine FollowSaves();
    void TellOfLastSave();
};

/// Moves an element of the popup aside, to make room for the promotion where it is shown.
class PromotionMoveUIPos : public GoogleMoveUIPos {
    bool Applies() const override { return ExitPopup::ShowsPromotion(); }
};

}  // namespace game
