#include "monkey/way_home.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/hub/data_manager.h"
#include "engine/world.h"

namespace monkey {
namespace {

constexpr int kMostMoves = 300;
constexpr int kFramesAfterMove = 15;
constexpr std::string_view kQuitButton = "ExitPopup.Yes";

/// The first enabled button of each name, but for the one that quits.
std::vector<Choice> Doors(const Hands& hands) {
    std::vector<Choice> doors;
    std::set<std::string> names;
    for (const Choice& choice : hands.Choices()) {
        const playtest::ButtonState& button = choice.button;
        if (button.enabled && button.name != kQuitButton && names.insert(button.name).second) doors.push_back(choice);
    }
    return doors;
}

/// Tells screens apart by what can be pressed on them.
std::string ScreenName(const Hands& hands, const std::vector<Choice>& doors) {
    std::string name = hands.game().Scene();
    for (const Choice& door : doors) name += ", " + door.button.name;
    return name;
}

/// Each visit to a screen tries the next of its moves: the back key, then its buttons, then the tutorial's tap.
void Move(Hands& hands, const std::vector<Choice>& doors, std::size_t visit) {
    const bool inTutorial = game::Record().tutorialView == 0;
    const std::size_t move = visit % (1 + doors.size() + (inTutorial ? 1 : 0));
    if (move == 0) {
        hands.Back();
    } else if (move <= doors.size()) {
        hands.Press(doors[move - 1]);
    } else {
        hands.Tap({});
    }
}

}  // namespace

void FindWayHome(Hands& hands) {
    std::map<std::string, std::size_t> visits;
    for (int moves = 0; !IsAtHome(hands.game()); ++moves) {
        const std::vector<Choice> doors = Doors(hands);
        const std::string screen = ScreenName(hands, doors);
        if (moves == kMostMoves) throw std::runtime_error("there is no way back to the main stage from " + screen);
        Move(hands, doors, visits[screen]++);
        if (hands.game().HasQuit()) throw std::runtime_error("the game quit on the way back from " + screen);
        hands.Wait(kFramesAfterMove);
    }
}

}  // namespace monkey
