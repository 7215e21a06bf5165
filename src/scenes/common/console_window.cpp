/*
 * Builds the log console on a canvas of its own: a shaded panel with the log text, a row of two
 * buttons and a number field. The DebugWindow component is handed the text and the button row,
 * which it works on from then on.
 */
#include "scenes/common/console_window.h"

#include "core/names.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "scenes/kit/kit.h"
#include "services/console/debug_window.h"
#include "services/console/int_list.h"

namespace game {
namespace {

/// The console gives its buttons their labels and their actions.
void AddConsoleButton(Object& row, Tone tone, std::string name) {
    AddCaption(AddButton(row, Place::Centred({170, 48}), tone, {std::move(name)}));
}

}  // namespace

void AddConsole(Object& scene) {
    Object& canvas = AddCanvas(scene, "Console", Layer::Console);
    canvas.SetTag(Tag::DebugWindow);
    // The setting is read once, while the scene is being built.
    canvas.SetActive(platform::CurrentDevice().settings().GetBool("debug.showConsole"));
    auto& console = canvas.Add<DebugWindow>();

    Image& shade = AddImage(canvas, Place::Centred({680, 400}, {0, 40}), "ui/tile", kPlum.WithAlpha(0.9f));
    shade.blocksTouches = true;
    Object& panel = shade.object();
    // The inset of 68 keeps the text above the button row, which starts 10 up and is 48 high.
    console.logText = AddLabel(panel, Place::Fill({16, 12, 16, 68}),
                               OnParchment(20).Left().Top().Wrapped().In(kParchment).ShrinkingTo(0.3f));
    console.logText->style.markup = true;

    // Two buttons of 170 and a gap of 10 make up the width of 350.
    Object& buttons = AddRow(panel, Place::At(Anchor::BottomRight, {-12, 10}, {350, 48}), 10);
    AddConsoleButton(buttons, Tone::Blue, "DebugWindow.Clear");
    AddConsoleButton(buttons, Tone::Red, "Hide");
    console.btnCanvasRoot = buttons;

    Text& number =
        AddLabel(panel, Place::At(Anchor::BottomLeft, {16, 10}, {290, 48}), OnParchment(18).Left().In(kGreyTile));
    number.object().Add<IntOverSize>().numText = number;
}

}  // namespace game
