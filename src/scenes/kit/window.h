#pragma once

#include "platform/keyboard/keyboard.h"
#include "scenes/kit/button.h"

namespace game {

/// A modal window of wood and parchment over a dimmed screen. It starts hidden, and pops in when shown.
struct Window {
    /// Covers the screen. Show and hide this, and put the window's component on it.
    Object& root;
    /// The frame, for what hangs on its edge.
    Object& frame;
    /// The parchment inside the frame, below the title.
    Object& body;
};

/// `parent` covers the screen: a canvas, or another window's root.
Window AddWindow(Object& parent, std::string name, const Place& place);
/// A centred window with its title.
Window AddWindow(Object& parent, std::string name, Vec2 size, int titleId);

/// The red plate on a window's top edge. Returns its label, for a component to fill.
Text& AddTitle(const Window& window, float width = 340);
/// The red cross on a window's corner; it hides the window unless it is given something else to do.
Button& AddCloseButton(const Window& window);
Button& AddCloseButton(const Window& window, Press press);
/// A row along the bottom of a window's body, for buttons made with kWindowButton.
Object& AddButtonRow(const Window& window);
inline const Place kWindowButton = Place::Centred({240, 68});

/// A small window with an icon, a message and a button that closes it.
struct Notice {
    Object& root;
    Text& message;
};

/// A component fills the message.
Notice AddNotice(Object& parent, std::string name, std::string_view icon = "icons/warning");
Notice AddNotice(Object& parent, std::string name, int textId, std::string_view icon = "icons/warning");

/// A hidden layer that dims and blocks all that is behind it, for a screen that is no window.
Object& AddModalLayer(Object& parent, std::string name);

/// The field in which the player types, drawn as a window's input line. It lies above every window that asks for text,
/// clear of their titles and close buttons.
platform::FieldLook TypingFieldLook();

}  // namespace game
