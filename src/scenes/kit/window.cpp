/*
 * Assembles windows as nested layers: a hidden modal root that dims the screen, a frame picture on
 * it, and a body inside the frame. The other builders hang their parts on one of these, and the
 * closing buttons act on the root, so the dimming goes away together with the frame. A notice is
 * such a window with its icon, label and button already in place.
 */
#include "scenes/kit/window.h"

#include <algorithm>

#include "core/languages/local_text.h"
#include "scenes/kit/flourishes.h"
#include "scenes/kit/panel.h"
#include "texts/kit.h"

namespace game {
namespace {

constexpr Colour kDim = Colour::Rgb(0x1e1428, 0.58f);
// A frame of 640 by 330 leaves a body of 572 by 248.
constexpr Insets kBody{.left = 34, .top = 50, .right = 34, .bottom = 32};
/// Slight, so that a button is nearly in its place from the first frame.
constexpr float kPopScale = 0.94f;

}  // namespace

Object& AddModalLayer(Object& parent, std::string name) {
    Object& layer = AddElement(parent, std::move(name));
    layer.Hide();
    layer.Add<Modal>();
    AddBackground(layer, kDim);
    return layer;
}

Window AddWindow(Object& parent, std::string name, const Place& place) {
    Object& root = AddModalLayer(parent, std::move(name));
    Object& frame = AddImage(root, place, "ui/window").object();
    // On the frame and not on the root, so that the dimming covers the screen at full size while
    // the window pops in.
    frame.Add<PopIn>(kPopScale);
    return {root, frame, AddElement(frame, "Body", Place::Fill(kBody))};
}

Window AddWindow(Object& parent, std::string name, Vec2 size, int titleId) {
    const Window window = AddWindow(parent, std::move(name), Place::Centred(size, {0, -14}));
    // The ribbon stays 160 narrower than the window, up to a width of 400: a window of 500 gets
    // 340, and one of 640 gets 400.
    AddTitle(window, std::min(size.x - 160, 400.f)).object().Add<LocalText>(titleId);
    return window;
}

Text& AddTitle(const Window& window, float width) {
    Object& plate = AddImage(window.frame, Place::At(Anchor::Top, {0, 32}, {width, 72}), "ui/ribbon").object();
    return AddLabel(plate, Place::Fill({18, 4, 18, 12}), OnColour(32));
}

Button& AddCloseButton(const Window& window) {
    return AddCloseButton(window, Hides(window.root));
}

Button& AddCloseButton(const Window& window, Press press) {
    return AddIconButton(window.frame, Place::At(Anchor::TopRight, {12, 20}, {66, 66}), Tone::Red, "icons/close",
                         std::move(press));
}

Object& AddButtonRow(const Window& window) {
    return AddRow(window.body, Place::BottomStrip(0, 68), 20);
}

Notice AddNotice(Object& parent, std::string name, std::string_view icon) {
    const Window window = AddWindow(parent, std::move(name), {640, 330}, TextId::NoticeTitle);
    // The button row takes the lowest 68 of the body, so 84 leaves a gap of 16 above it.
    Object& well = AddInset(window.body, Place::Fill({.bottom = 84}));
    AddImage(well, Place::At(Anchor::Left, {22, 0}, {88, 88}), icon);
    Text& message = AddLabel(well, Place::Fill({128, 10, 20, 10}), OnParchment(25).Wrapped());
    AddTextButton(AddButtonRow(window), kWindowButton, Tone::Gold, TextId::Ok, Hides(window.root));
    return {window.root, message};
}

Notice AddNotice(Object& parent, std::string name, int textId, std::string_view icon) {
    const Notice notice = AddNotice(parent, std::move(name), icon);
    notice.message.object().Add<LocalText>(textId);
    return notice;
}

platform::FieldLook TypingFieldLook() {
    return {.plate = LoadSprite("ui/field"),
            .paper = kParchment,
            .ink = kInk,
            .style = OnParchment(32).Left().ShrinkingTo(0.3f).style,
            .top = 16,
            .size = {900, 72},
            .padding = {24, 6, 24, 6}};
}

}  // namespace game
