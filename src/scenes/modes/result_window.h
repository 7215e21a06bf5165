#pragma once

#include "scenes/kit/kit.h"

// The window that ends a run: a picture on the left, what was won on the right, and the buttons below.

namespace game {

class StrayTapGuard;

struct ResultWindow : Window {
    /// Falls behind the frame, where it hides no figure.
    Object& confetti;
    /// Centres the button that is left when the other is hidden.
    Object& buttonRow;
    StrayTapGuard& guard;
};

/// Empty and hidden. The ResultPopup goes on its root.
ResultWindow AddResultWindow(Object& parent, std::string name);

enum class Mood {
    Triumph,  ///< rays, confetti and a fanfare
    Defeat,   ///< a rain cloud and a sigh
};

/// One way in which a run can end.
struct OutcomeLook {
    Mood mood;
    int titleId;
    /// A sentence above the rewards.
    int explanationId;
    std::string_view picture = "modes/trophy";
};

/// A hidden panel over the window's body, with its own title. Showing it plays its sound.
Object& AddOutcome(const ResultWindow& window, const OutcomeLook& look);

/// A well for up to three reward lines: in an outcome, or in the window's body if all outcomes share it.
Object& AddRewardList(Object& parent);
/// Returns the label for a component to fill. The line is the label's parent; the others close up if it is hidden.
Text& AddRewardLine(Object& list, std::string_view icon);

struct ResultButton {
    Button& button;
    /// For a component to fill, or to be given a LocalText.
    Text& caption;
};

/// Neither answers to a tap that was meant as an attack.
ResultButton AddLeaveButton(const ResultWindow& window, Press press, Tone tone = Tone::Gold);
ResultButton AddVideoButton(const ResultWindow& window, Press press);

}  // namespace game
