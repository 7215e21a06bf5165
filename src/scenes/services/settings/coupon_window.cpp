/*
 * Builds the coupon window, the result panel that lies over it, and the shortcut that shows it.
 * AddCoupons puts the controller on the window's root first, because the helpers store the labels
 * and pictures they make in its fields and bind the buttons to its methods. Control then passes to
 * the controller: the input line calls its ButtonDown and the green button its Success.
 */
#include "scenes/services/settings/coupon_window.h"

#include "scenes/kit/kit.h"
#include "scenes/main/main_stage.h"
#include "services/coupons/coupon_controllor.h"
#include "texts/kit.h"
#include "texts/settings.h"

namespace game {
namespace {

/// The result panel covers the window exactly, close button and all.
constexpr Vec2 kWindowSize{680, 440};

// Returns the element that holds both rays and picture, so a caller can treat the pair as one.
// Only the picture throbs.
Object& AddPrize(Object& well, std::string_view picture) {
    Object& prize = AddElement(well, "Prize", Place::At(Anchor::Left, {10, 0}, {170, 170}));
    AddRays(prize, Place::Fill());
    AddImage(prize, Place::Fill(Insets::All(28)), picture).object().Add<Throb>(0.04f);
    return prize;
}

// The whole field is the button, not just the pencil. Text and hint share one place, so they
// overlap if both are shown. Their right inset of 68 clears the pencil, which takes 14 + 46 = 60.
void AddInputLine(Object& panel, CouponControllor& coupons) {
    Object& line = AddImage(panel, Place::BottomStrip(84, 72), "ui/field").object();
    MakeButton(line, Calls(coupons, "ButtonDown", &CouponControllor::ButtonDown));
    AddImage(line, Place::At(Anchor::Right, {-14, 0}, {46, 46}), "icons/pencil");
    const Place writing = Place::Fill({20, 6, 68, 6});
    coupons.inputCouponText = AddLabel(line, writing, OnParchment(30).Left().Wrapped().ShrinkingTo(0.4f));
    coupons.inputHint = AddLabel(line, writing, OnParchment(26).Left().In(kFaintInk), TextId::CouponHint).object();
}

// The gift and the warning both stand at the left of the well, one for each outcome. The gift
// reaches from 10 to 180, so the explanation starts at 190. Ok hides this panel alone and leaves
// the coupon window as it was.
void AddResultPanel(Object& parent, CouponControllor& coupons) {
    const Window window = AddWindow(parent, "Result", Place::Centred(kWindowSize, {0, -14}));
    coupons.cautionObject = window.root;
    coupons.cautionTitle = AddTitle(window, 440);
    Object& well = AddInset(window.body, Place::Fill({.top = 4, .bottom = 84}));
    coupons.grantedPicture = AddPrize(well, "icons/gift");
    coupons.refusedPicture = AddImage(well, Place::At(Anchor::Left, {40, 0}, {110, 110}), "icons/warning").object();
    coupons.cautionExplain = AddLabel(well, Place::Fill({190, 10, 20, 10}), OnParchment(32).Wrapped());
    AddTextButton(AddButtonRow(window), kWindowButton, Tone::Gold, TextId::Ok, Hides(window.root));
    AddCloseButton(window);
}

}  // namespace

void AddCoupons(const MainStage& stage) {
    const Window window = AddWindow(stage.windows, "Coupon", kWindowSize, TextId::CouponTitle);
    auto& coupons = window.root.Add<CouponControllor>();
    // The body alone, not the root: the result panel hangs from the root, so it does not depend on
    // the body being shown.
    coupons.inputCoupon = window.body;

    Object& well = AddInset(window.body, Place::TopStrip(4, 184));
    AddPrize(well, "icons/coupon");
    AddLabel(well, Place::Fill({190, 10, 20, 10}), OnParchment(25).Wrapped(), TextId::CouponInvitation);
    AddInputLine(window.body, coupons);
    AddTextButton(AddButtonRow(window), kWindowButton, Tone::Green, TextId::CouponRedeem,
                  Calls(coupons, "Success", &CouponControllor::Success), "icons/gift");
    AddCloseButton(window);
    AddResultPanel(window.root, coupons);

    stage.loading.ExceptionPopupExit.emplace_back(window.root);
    AddMenuButton(stage.shortcuts, Place::Centred(kShortcutSize), Tone::Wood, "icons/coupon", TextId::CouponTitle,
                  Shows(coupons));
}

}  // namespace game
