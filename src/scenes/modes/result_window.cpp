/*
 * Builds the window that ends a run, in pieces that a mode puts together. AddResultWindow comes
 * first, since its result carries the frame, confetti, button row and tap guard that the other
 * calls use. Each AddOutcome then lays a hidden panel over the body, reward lines go into a panel
 * or the body, and the buttons join the row. A triumph's panel starts the shared confetti when it
 * is shown, and both kinds of button ask the guard before they act.
 */
#include "scenes/modes/result_window.h"

#include <array>

#include "core/sound/sound_play.h"
#include "core/ui/stray_tap_guard.h"
#include "services/animation/movers.h"

namespace game {
namespace {

constexpr float kTextColumn = 300;
constexpr Vec2 kLineSize{480, 54};
constexpr int kConfettiCount = 120;
constexpr std::array kConfettiColours{Colour::Rgb(0xff5d5d), Colour::Rgb(0xffd23e), Colour::Rgb(0x6fd65a),
                                      Colour::Rgb(0x55b8ff), Colour::Rgb(0xc084ff)};

/// Lets the confetti go as its outcome is shown.
class Celebration : public Component {
public:
    Ref<Object> confetti;

private:
    void OnShow() override { confetti->Show(); }
};

/// From `low` to `high`, scattered by the seed.
float Scattered(int seed, int low, int high) {
    return static_cast<float>(low + static_cast<int>(Scatter(seed) % (high - low)));
}

/// Hidden. The pieces wait above the tallest screen, and come down one after another.
Object& AddConfetti(Object& parent) {
    Object& confetti = AddElement(parent, "Confetti");
    confetti.Hide();
    // Each piece uses four seeds of its own, for size, spin, x and y: piece 0 takes 0 to 3, piece
    // 1 takes 4 to 7. A fifth random value would need a step of 5.
    for (int i = 0; i < kConfettiCount; ++i) {
        Image& image = AddImage(confetti, Place::Centred(Vec2(Scattered(4 * i, 20, 34))), "effects/confetti",
                                kConfettiColours[i % kConfettiColours.size()]);
        image.SetEnabled(false);
        image.object().Add<Spin>(Scattered(4 * i + 1, -360, 360));
        auto& piece = image.object().Add<ObjectLeftRight>();
        piece.img = image;
        piece.pos = {Scattered(4 * i + 2, -800, 800), Scattered(4 * i + 3, 490, 1100), 0};
    }
    return confetti;
}

void AddEmblem(Object& outcome, const OutcomeLook& look) {
    const bool won = look.mood == Mood::Triumph;
    Object& ground = AddTile(outcome, Place::At(Anchor::TopLeft, {4, -8}, {280, 280}), won ? kSkyTile : kGreyTile);
    if (won) AddRays(ground, Place::Fill());
    // A defeat's picture sits 30 lower, to leave room for the cloud that is added after it and so
    // lies in front.
    Object& picture = AddImage(ground, Place::Centred({190, 190}, {0, won ? 0 : -30}), look.picture).object();
    picture.Add<PopIn>(0.3f);
    if (!won) AddImage(ground, Place::At(Anchor::Top, {0, -8}, {170, 110}), "modes/rain_cloud");
}

// Wraps the action so that the guard is asked at each tap, not once when the button is made. The
// old action moves into the lambda before the lambda takes its place in `press`, so it does not
// call itself.
Button& AddGuardedButton(const ResultWindow& window, float width, Tone tone, Press press) {
    press.action = [guard = Ref(window.guard), action = std::move(press.action)] {
        if (!guard->IsTapStray()) action();
    };
    return AddButton(window.buttonRow, Place::Centred({width, 72}), tone, std::move(press));
}

}  // namespace

ResultWindow AddResultWindow(Object& parent, std::string name) {
    const Window window = AddWindow(parent, std::move(name), Place::Centred({880, 460}, {0, -14}));
    Object& confetti = AddConfetti(window.root);
    // The confetti was added after the frame and would otherwise fall in front of it.
    window.frame.BringToFront();
    auto& guard = parent.Add<StrayTapGuard>();
    guard.window = window.root;
    return {window, confetti, AddButtonRow(window), guard};
}

Object& AddOutcome(const ResultWindow& window, const OutcomeLook& look) {
    const bool won = look.mood == Mood::Triumph;
    // Takes the body's place but hangs on the frame, so hiding the body leaves the outcome alone.
    // Outcomes of one window lie on top of each other, which is why each starts hidden.
    Object& outcome = AddElement(window.frame, "Outcome", window.body.Find<Rect>()->GetPlace());
    outcome.Hide();
    outcome.Add<SoundPlay>(won ? "ui/win" : "ui/lose").OnEnablePlay = true;

    Object& plate =
        AddImage(outcome, Place::At(Anchor::Top, {0, 86}, {440, 80}), won ? "ui/ribbon" : "ui/button_blue").object();
    AddLabel(plate, Place::Fill({18, 4, 18, 12}), OnColour(40).In(won ? kGoldText : kWhite), look.titleId);
    AddEmblem(outcome, look);
    AddLabel(outcome, Place::At(Anchor::TopLeft, {kTextColumn, -8}, {506, 76}), OnParchment(25).Wrapped(),
             look.explanationId);
    if (won) outcome.Add<Celebration>().confetti = window.confetti;
    return outcome;
}

Object& AddRewardList(Object& parent) {
    // Three lines of 54 with two gaps of 8 need 178 of the 198 units.
    Object& well = AddInset(parent, Place::At(Anchor::TopLeft, {kTextColumn, -90}, {506, 198}));
    return AddRow(well, Place::Fill(), 8, Axis::Vertical);
}

Text& AddRewardLine(Object& list, std::string_view icon) {
    Object& line = AddImage(list, Place::Centred(kLineSize), "ui/pill", kShade).object();
    // The icon is 60 wide and starts at -4, so it ends at 56, 10 units before the text.
    AddImage(line, Place::At(Anchor::Left, {-4, 0}, Vec2(kLineSize.y + 6)), icon);
    return AddLabel(line, Place::Fill({.left = 66, .right = 20}), OnColour(28).Left().Wrapped().ShrinkingTo(0.4f));
}

ResultButton AddLeaveButton(const ResultWindow& window, Press press, Tone tone) {
    Button& button = AddGuardedButton(window, 280, tone, std::move(press));
    return {button, AddCaption(button)};
}

ResultButton AddVideoButton(const ResultWindow& window, Press press) {
    Button& button = AddGuardedButton(window, 380, Tone::Violet, std::move(press));
    return {button, AddCaption(button, "icons/video")};
}

}  // namespace game
