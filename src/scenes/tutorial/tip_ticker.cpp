#include "scenes/tutorial/tip_ticker.h"

#include "scenes/kit/kit.h"
#include "services/tutorial/tip_popup.h"

namespace game {

void AddTipTicker(Object& hud) {
    Object& strip = AddImage(hud, Place::At(Anchor::Top, {-120, -14}, {364, 40}), "ui/pill", kShade).object();
    strip.Add<PopIn>(0.8f);
    AddImage(strip, Place::At(Anchor::Left, {-4, 0}, {46, 46}), "icons/help");
    Object& opening = AddElement(strip, "Opening", Place::Fill({.left = 46, .right = 14}));
    opening.Add<ClipRect>();
    // As long as the way that it scrolls, and just out of sight to begin with.
    const Place line = Place::RightStrip(-1200, 1200);
    strip.Add<TipPopup>().tipText = AddLabel(opening, line, OnColour(20).Left());
}

}  // namespace game
