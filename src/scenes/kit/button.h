#pragma once

#include "core/ui/button_look.h"
#include "scenes/kit/label.h"
#include "scenes/kit/press.h"

namespace game {

ButtonLook LookOf(Tone tone);

/// A raised button with nothing on it yet. It turns grey when it is not interactable.
Button& AddButton(Object& parent, const Place& place, Tone tone, Press press);
/// The cream disc of a potion or a skill.
Button& AddRoundButton(Object& parent, const Place& place, Press press);
/// Makes an element a button as it looks now: a card, a picture, a whole page.
Button& MakeButton(Object& element, Press press);

/// The label of a button, for a component to fill; with an icon before it if one is named.
Text& AddCaption(Button& button, std::string_view icon = {});

Button& AddTextButton(Object& parent, const Place& place, Tone tone, int textId, Press press,
                      std::string_view icon = {});
Button& AddIconButton(Object& parent, const Place& place, Tone tone, std::string_view icon, Press press);
/// A large icon above a small caption, as in the main stage's menus.
Button& AddMenuButton(Object& parent, const Place& place, Tone tone, std::string_view icon, int textId, Press press);

}  // namespace game
