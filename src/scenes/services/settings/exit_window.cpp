/*
 * Builds the window that asks whether to quit, on a canvas and layer of its own. AddExitPopup
 * creates the popup component first, then hands it the poster, the question and the two lines
 * about saving as they are built. The component does the rest through its methods LinkDown, Yes
 * and No. No button here opens the window; the loading object receives its root for that.
 */
#include "scenes/services/settings/exit_window.h"

#include "scenes/kit/kit.h"
#include "scenes/stage/stage.h"
#include "services/settings/exit_popup.h"
#include "texts/settings.h"

namespace game {
namespace {

// The poster is itself the button. The hidden notice starts at the same height as the caption but
// is larger, 44 against 40, so it covers the caption when it is shown.
Image& AddPromotion(Object& frame, ExitPopup& popup) {
    Image& poster = AddImage(frame, Place::Centred({440, 200}, {-70, 88}));
    MakeButton(poster.object(), Calls(popup, "LinkDown", &ExitPopup::LinkDown));
    AddLabel(poster.object(), Place::BottomStrip(8, 40, 16), OnColour(25), TextId::ExitPromotion);

    Object& notice = AddTile(poster.object(), Place::BottomStrip(8, 44, 10), kPeachTile);
    AddLabel(notice, Place::Fill({10, 2, 10, 2}), OnParchment(21), TextId::NoLink);
    notice.Hide();
    notice.Add<PopIn>(1.05f);
    popup.noLinkNotice = notice;
    return poster;
}

/// It sits above the question, or beside the promotion where there is one.
void AddDog(Object& frame) {
    Object& dog = AddElement(frame, "Dog", Place::Centred({150, 150}, {0, 108}));
    AddImage(dog, Place::Fill(Insets::All(-40)), "ui/glow", kGoldText);
    AddImage(dog, Place::Fill(Insets::All(8)), "heroes/stal_dog/idle_0").object().Add<Throb>(0.02f);
    // The spot beside the poster. The poster spans -290 to 150 across; a dog 150 wide centred on
    // 228 spans 153 to 303, which leaves a gap of 3.
    auto& move = dog.Add<PromotionMoveUIPos>();
    move.xPos = 228;
    move.yPos = 60;
}

}  // namespace

void AddExitPopup(const Stage& stage) {
    const Window window = AddWindow(AddCanvas(stage.scene, "Exit", Layer::Exit), "Exit", {680, 490}, TextId::ExitTitle);
    auto& popup = window.root.Add<ExitPopup>();
    popup.pellham = LoadSprite("services/partner_poster");
    AddDog(window.frame);
    popup.image = AddPromotion(window.frame, popup);
    popup.text = AddLabel(window.frame, Place::Centred({600, 48}, {0, -52}), OnParchment(32), TextId::ExitQuestion);
    // Measured from the question, which is the parent of both lines, so they lie at -52 - 46 = -98
    // in the frame and move with it. They share one place, so only one should be shown at a time.
    const Place underQuestion = Place::Centred({600, 36}, {0, -46});
    popup.savedLine =
        AddLabel(popup.text->object(), underQuestion, OnParchment(22).In(kFaintInk), TextId::ExitSaved).object();
    popup.notSavedLine =
        AddLabel(popup.text->object(), underQuestion, OnParchment(22).In(kRedInk), TextId::ExitNotSaved).object();

    Object& buttons = AddButtonRow(window);
    AddTextButton(buttons, kWindowButton, Tone::Red, TextId::ExitQuit, Calls(popup, "Yes", &ExitPopup::Yes),
                  "icons/exit");
    AddTextButton(buttons, kWindowButton, Tone::Green, TextId::ExitStay, Calls(popup, "No", &ExitPopup::No),
                  "icons/attack");
    stage.loading.exitPopup = window.root;
}

}  // namespace game
