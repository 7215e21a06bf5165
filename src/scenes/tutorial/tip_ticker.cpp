#include "scenes/tutorial/tip_ticker.h"

#include "scenes/kit/kit.h"
#include "services/tutorial/tip_popup.h"

namespace game {
namespace {

/// How much of a tip shows as its bar appears, and as it goes.
constexpr float kFirstLetters = 16;
/// Room for the longest tip.
constexpr float kLineWidth = 1200;

}  // namespace

void AddTipTicker(Object& hud) {
    Object& strip = AddImage(hud, Place::At(Anchor::Top, {-120, -14}, {364, 40}), "ui/pill", kShade).object();
    strip.Add<PopIn>(0.8f);
    AddImage(strip, Place::At(Anchor::Left, {-4, 0}, {46, 46}), "icons/help");
    Object& opening = AddElement(strip, "Opening", Place::Fill({.left = 46, .right = 14}));
    opening.Add<ClipRect>();
    // Its first letters in sight to begin with.
    const Place line = Place::RightStrip(kFirstLetters - kLineWidth, kLineWidth);
    strip.Add<TipPopup>().tipText = AddLabel(opening, line, OnColour(20).Left());
}

}  // namespace game
