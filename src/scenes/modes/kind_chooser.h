#pragma once

#include "scenes/kit/kit.h"

namespace game {

/// A window with a card for each kind of a mode, and a cross that closes it.
struct KindChooser {
    Object& root;
    Object& cards;
};

/// What a card says of its kind.
struct KindLook {
    std::string_view picture;
    Colour ground;
    int nameId;
    int descriptionId;
    /// The icons of what it pays.
    std::vector<std::string_view> prizes;
};

KindChooser AddKindChooser(Object& parent, std::string name, int titleId, int kindCount);
/// The whole card is the button.
Button& AddKindCard(const KindChooser& chooser, const KindLook& look, Press press);

}  // namespace game
