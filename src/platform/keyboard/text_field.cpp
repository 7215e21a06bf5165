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
/// Of a field without a picture of its own.
constexpr float kBorder = 4;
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

    // Near the top, where a phone's keys do not cover it.
    const FieldLook& look = mKeyboard.mLook;
    const Place place = Place::At(Anchor::Top, {0, -look.top}, look.size);
    Object* paper = nullptr;
    if (look.plate) {
        paper = &AddPlate(canvas, "Field", place, look.paper);
        paper->Find<Image>()->sprite = look.plate;
    } else {
        Object& border = AddPlate(canvas, "Border", place, look.ink);
        paper = &AddPlate(border, "Paper", Place::Fill(Insets::All(kBorder)), look.paper);
    }
    mLabel = AddElement(*paper, "Label", Place::Fill(look.padding)).Add<Text>(look.style);
    mLabel->colour = look.ink;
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
