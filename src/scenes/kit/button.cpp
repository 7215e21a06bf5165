/*
 * Builds the interface's buttons in layers. MakeButton gives an element its name and click action,
 * AddPictureButton puts an image under that, and AddButton chooses the pictures by tone. The text,
 * icon and menu buttons then lay their contents over an AddButton, with sizes taken as shares of
 * its height, so the button must have its size before they are added.
 */
#include "scenes/kit/button.h"

#include <algorithm>
#include <array>

#include "core/languages/local_text.h"
#include "scenes/kit/panel.h"

namespace game {
namespace {

/// The flat top of a raised button: its rim is thicker below.
constexpr Insets kFace{.left = 10, .top = 3, .right = 10, .bottom = 9};
// Captions reach this cap on buttons taller than about 71 units, since 30 / 0.42 is 71.4.
constexpr float kLargestCaption = 30;
/// What a caption keeps clear of its icon and of the sides of a menu button, so that a long one shrinks before it
/// touches. Beside the outline and rounded corners of a wide button the same room looks less, so it keeps a little
/// more.
constexpr float kCaptionMargin = 10;
constexpr float kCaptionSide = 14;
constexpr float kIconIndent = 2;

float HeightOf(const Button& button) {
    return button.object().Find<Rect>()->Size().y;
}

Button& AddPictureButton(Object& parent, const Place& place, const ButtonLook& look, Press press) {
    // The name is read here, before press is moved into MakeButton and left empty.
    Object& element = AddElement(parent, press.name, place);
    element.Add<Image>();
    Button& button = MakeButton(element, std::move(press));
    ChangeBtnImg(button, look);
    return button;
}

}  // namespace

ButtonLook LookOf(Tone tone) {
    // Indexed by the value of Tone, so the order must match that enum: Gold is 1 and gives
    // "ui/button_gold" and "ui/button_gold_down". A tone without a name here makes at() throw.
    static constexpr std::array kNames{"green", "gold", "red", "violet", "grey", "blue", "wood"};
    const std::string picture = std::string("ui/button_") + kNames.at(static_cast<std::size_t>(tone));
    return {LoadSprite(picture), LoadSprite(picture + "_down")};
}

// Adds no image and changes no look, so the element keeps the appearance it already has.
Button& MakeButton(Object& element, Press press) {
    auto& button = element.Add<Button>();
    button.name = std::move(press.name);
    button.onClick = std::move(press.action);
    return button;
}

Button& AddButton(Object& parent, const Place& place, Tone tone, Press press) {
    Button& button = AddPictureButton(parent, place, LookOf(tone), std::move(press));
    // The same picture as the Grey tone's. Round buttons do not get one here.
    button.disabledSprite = LoadSprite("ui/button_grey");
    return button;
}

Button& AddRoundButton(Object& parent, const Place& place, Press press) {
    return AddPictureButton(parent, place, {LoadSprite("ui/round_button"), LoadSprite("ui/round_button_down")},
                            std::move(press));
}

Text& AddCaption(Button& button, std::string_view icon) {
    const float height = HeightOf(button);
    // The text stays on the flat face: 3 units in from the top, but 9 from the bottom, where the
    // rim is thicker.
    Insets insets{.left = kCaptionSide, .top = kFace.top, .right = kCaptionSide, .bottom = kFace.bottom};
    if (!icon.empty()) {
        const float iconSize = height * 0.68f;
        // The icon is raised by 3, half the difference between the two rims, which centres it on
        // the face rather than on the whole picture.
        AddImage(button.object(), Place::At(Anchor::Left, {kFace.left + kIconIndent, 3}, Vec2(iconSize)), icon);
        // At a height of 60 the icon is 40.8 wide and the text begins at 10 + 2 + 40.8 + 10 =
        // 62.8, instead of 14 without an icon.
        insets.left = kFace.left + kIconIndent + iconSize + kCaptionMargin;
    }
    return AddLabel(button.object(), Place::Fill(insets),
                    OnColour(std::min(height * 0.42f, kLargestCaption)).ShrinkingTo(0.5f));
}

Button& AddTextButton(Object& parent, const Place& place, Tone tone, int textId, Press press, std::string_view icon) {
    Button& button = AddButton(parent, place, tone, std::move(press));
    // LocalText goes on the caption's own object, beside the Text that it is to fill.
    AddCaption(button, icon).object().Add<LocalText>(textId);
    return button;
}

Button& AddIconButton(Object& parent, const Place& place, Tone tone, std::string_view icon, Press press) {
    Button& button = AddButton(parent, place, tone, std::move(press));
    AddImage(button.object(), Place::Centred(Vec2(HeightOf(button) * 0.7f), {0, 2}), icon);
    return button;
}

Button& AddMenuButton(Object& parent, const Place& place, Tone tone, std::string_view icon, int textId, Press press) {
    Button& button = AddButton(parent, place, tone, std::move(press));
    const float height = HeightOf(button);
    // At a height of 100 the icon measures 64 and hangs 7 below the top edge, while the caption is
    // 21 in size and may shrink to 10.5.
    AddImage(button.object(), Place::At(Anchor::Top, {0, -height * 0.07f}, Vec2(height * 0.64f)), icon);
    AddLabel(button.object(), Place::BottomStrip(3, height * 0.3f, kCaptionMargin),
             OnColour(height * 0.21f).ShrinkingTo(0.5f), textId);
    return button;
}

}  // namespace game
