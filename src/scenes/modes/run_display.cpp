/*
 * Provides two live readouts for a run: a clock that warns in its last seconds and a counter that
 * follows a number. Both are components that compare the current value with the last one on each
 * update, and act only on a change.
 */
#include "scenes/modes/run_display.h"

#include <optional>

#include "core/numbers/number_text.h"

namespace game {
namespace {

constexpr Colour kHurryText = Colour::Rgb(0xff7a6b);

void Jump(Object& object, float scale) {
    object.SetScale(scale);
    Tween::Scale(object, 1, 0.25f);
}

class LastSeconds : public Component {
public:
    Ref<Text> clock;

private:
    void OnUpdate() override {
        const std::string& seconds = clock->Get();
        // Lets through a single digit from 0 to 5, once each. "10" fails on its length, which
        // matters because as a string it sorts before "5".
        if (seconds.size() != 1 || seconds > "5" || seconds == mSeconds) return;
        mSeconds = seconds;
        clock->colour = kHurryText;
        Jump(clock->object(), 1.5f);
    }

    std::string mSeconds;
};

class Tally : public Component {
public:
    Ref<Text> label;
    Ref<Object> icon;
    std::function<std::int64_t()> read;

private:
    void OnUpdate() override {
        const std::int64_t amount = read();
        // An empty `mAmount` differs from every number, so even a first reading of 0 is written.
        // That first one does not make the icon jump.
        if (amount == mAmount) return;
        if (mAmount) Jump(*icon, 1.3f);
        mAmount = amount;
        label->Set(AddingCommaToNumber(amount));
    }

    std::optional<std::int64_t> mAmount;
};

}  // namespace

Text& AddRunClock(Object& hud, const Place& place) {
    Object& plate = AddImage(hud, place, "ui/pill", kShade).object();
    const float height = plate.Find<Rect>()->Size().y;
    AddImage(plate, Place::At(Anchor::Left, {-8, 0}, Vec2(height * 1.15f)), "icons/clock");
    Text& seconds = AddLabel(plate, Place::Fill({.left = height, .right = 14}), OnColour(height * 0.72f));
    plate.Add<LastSeconds>().clock = seconds;
    return seconds;
}

void AddTally(const Stage& stage, const Place& place, std::string_view icon, std::function<std::int64_t()> read) {
    Text& label = AddCounter(stage.bar, place, icon);
    Object& capsule = *label.object().parent();
    auto& tally = capsule.Add<Tally>();
    tally.label = label;
    // Relies on AddCounter making the icon the capsule's first child and the label a direct child.
    tally.icon = capsule.Child(0);
    tally.read = std::move(read);
}

}  // namespace game
