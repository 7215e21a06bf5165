#include "platform/keyboard/text_field.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/world.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kAboveTheGame = 30000;
constexpr Colour kShade = kBlack.WithAlpha(0.55f);
constexpr Colour kInk = Colour::Rgb(0x26222e);
constexpr Colour kPaper = Colour::Rgb(0xfbfaf5);
/// Near the top, where a phone's keys do not cover it.
constexpr Vec2 kFieldOffset{0, -70};
constexpr Vec2 kFieldSize{900, 84};
constexpr float kBorder = 4;
constexpr Insets kPadding{20, 4, 20, 4};
/// Small enough, when shrunk, for the longest text.
constexpr TextStyle kStyle{.size = 38, .minScale = 0.3f, .align = Align::Left};
constexpr const char* kCaret = "|";

Object& AddPlate(Object& parent, std::string name, const Place& place, Colour colour) {
    Object& plate = AddElement(parent, std::move(name), place);
    Image& image = plate.Add<Image>();
    image.solid = true;
    image.blocksTouches = true;
    image.colour = colour;
    return plate;
}

}  // namespace

void TextField::Show(Keyboard& keyboard) {
    World& world = World::Current();
    world.Build(world.SceneRoot(), "Keyboard", [&keyboard](Object& root) { root.Add<TextField>(keyboard).Build(); });
}

void TextField::Build() {
    mLock = object().Add<InputLock>();
    Object& canvas = AddCanvas(object(), "Canvas", kAboveTheGame);

    // As on a phone, touching beside the field confirms it.
    Object& shade = AddPlate(canvas, "Shade", Place::Fill(), kShade);
    shade.Add<Modal>();
    Button& button = AddElement(shade, "Beside").Add<Button>();
    button.name = "Keyboard.Confirm";
    button.onClick = Guarded([this] {
        if (IsCurrent()) mKeyboard.Confirm();
    });

    Object& border = AddPlate(canvas, "Border", Place::At(Anchor::Top, kFieldOffset, kFieldSize), kInk);
    Object& paper = AddPlate(border, "Paper", Place::Fill(Insets::All(kBorder)), kPaper);
    mLabel = AddElement(paper, "Label", Place::Fill(kPadding)).Add<Text>(kStyle);
    mLabel->colour = kInk;
}

void TextField::OnUpdate() {
    if (IsCurrent() && mLock->BackPressed()) mKeyboard.Cancel();
    // It stays for the rest of the frame, so that the key that closed it does not reach the game.
    if (!IsCurrent()) object().Destroy();
    Refresh();
}

void TextField::OnHide() {
    if (IsCurrent()) mKeyboard.Cancel();
}

bool TextField::IsCurrent() const {
    return !mEntry.expired() && mEntry.lock() == mKeyboard.mEntry.lock();
}

void TextField::Refresh() {
    if (!IsCurrent()) return;
    mLabel->Set(mEntry.lock()->text + mKeyboard.mComposition + kCaret);
    const Box box = mLabel->object().Find<Rect>()->WorldBox();
    const Screen& screen = CurrentScreen();
    mKeyboard.mFieldBox = {screen.CanvasToPixel({box.min.x, box.max.y}), screen.CanvasToPixel({box.max.x, box.min.y})};
}

}  // namespace platform
