/*
 * Builds a main stage button with its cooldown shade, and lets the caller attach the press and a
 * padlock afterwards. It also adds the notices for closed modes.
 */
#include "scenes/modes/mode_button.h"

namespace game {
namespace {

CountButton& AddCooldown(Button& button, CountButtonType type) {
    // On a button of 100 by 100 the shade covers 90 by 64; the 31 left free at the bottom keep the
    // caption readable.
    Object& shade = AddTile(button.object(), Place::Fill({5, 5, 5, 31}), kShade);
    AddImage(shade, Place::At(Anchor::Top, {0, -4}, {26, 26}), "icons/clock");
    auto& count = shade.Add<CountButton>();
    count.countButton = type;
    count.targetText = AddLabel(shade, Place::BottomStrip(1, 34, 3), OnColour(26));
    return count;
}

}  // namespace

// Replaces the empty press that AddModeButton starts with. The method can be const because it
// changes the button behind the reference, not the struct.
void ModeButton::OnPress(Press press) const {
    button.name = std::move(press.name);
    button.onClick = std::move(press.action);
}

Image& ModeButton::AddLock() const {
    return AddImage(button.object(), Place::At(Anchor::TopRight, {6, 8}, {44, 44}), "icons/lock");
}

ModeButton AddModeButton(Object& column, Tone tone, std::string_view icon, int captionId, CountButtonType cooldown) {
    Button& button = AddMenuButton(column, Place::Centred({100, 100}), tone, icon, captionId, {});
    return {button, AddCooldown(button, cooldown)};
}

Object& AddClosedNotice(const MainStage& stage, int textId) {
    Object& notice = AddNotice(stage.windows, "Closed", textId, "icons/lock").root;
    // Windows in this list are added one by one, so notices from several modes can stand in it
    // together.
    stage.loading.ExceptionPopupExit.emplace_back(notice);
    return notice;
}

}  // namespace game
