#include "engine/ui/inspector.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/draw/particle_emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_map.h"
#include "engine/world.h"

namespace engine::Inspector {
namespace {

using Target = TouchMap::Target;

/// Rectangles that are meant to meet may be this many canvas units out through rounding.
constexpr float kTolerance = 0.5f;
/// What a label keeps clear of its button's sides and of an icon beside it, in canvas units.
constexpr float kLabelMargin = 8;

template <class T>
std::vector<T*> AllShown(World& world) {
    std::vector<T*> shown;
    for (const Object* root : world.Roots()) {
        for (const Ref<T>& component : root->FindAllInChildren<T>()) {
            if (component->IsShown()) shown.push_back(component.Get());
        }
    }
    return shown;
}

Box Shrunk(const Box& box) {
    return {box.min + kTolerance, box.max - kTolerance};
}

bool HasArea(const Box& box) {
    return box.Size().x > 0 && box.Size().y > 0;
}

bool Encloses(const Box& outer, const Box& inner) {
    return outer.Contains(Shrunk(inner).min) && outer.Contains(Shrunk(inner).max);
}

/// The buttons that no later image wholly shields. What lies in a scroll view is shielded only with the whole view.
std::vector<Target> ReachableButtons(World& world) {
    const TouchMap map(world);
    const std::vector<Target>& all = map.targets();
    std::vector<Target> buttons;
    for (auto target = all.begin(); target != all.end(); ++target) {
        if (!target->button) continue;
        const Box& area = target->scrollView ? target->clip : target->box;
        const auto shields = [&area](const Target& later) {
            return later.blocks && Encloses(later.VisibleBox(), area);
        };
        if (std::none_of(target + 1, all.end(), shields)) buttons.push_back(*target);
    }
    return buttons;
}

bool Collide(const Target& a, const Target& b) {
    if (a.object->IsWithin(*b.object) || b.object->IsWithin(*a.object)) return false;
    return HasArea(a.VisibleBox()) && HasArea(b.VisibleBox()) && Shrunk(a.VisibleBox()).Overlaps(b.VisibleBox());
}

std::string Describe(const Target& target) {
    return fmt::format("{} ({})", target.button->name, target.object->Path());
}

/// The icons that stand beside a label: pictures that share its holder, do not lie behind it, and share at least half
/// of its height. An icon above a caption, as on a menu button, is not beside it; nor is one under a panel that holds
/// the label, as a mode's icon under its countdown.
std::vector<Image*> IconsBeside(const Text& label, const Box& lines) {
    std::vector<Image*> icons;
    for (const Ref<Image>& image : label.object().parent()->FindAllInChildren<Image>()) {
        const Object& holder = image->object();
        if (!image->IsShown() || !image->sprite || label.object().IsWithin(holder) || holder.IsWithin(label.object())) {
            continue;
        }
        const Ref<Rect> rect = holder.Find<Rect>();
        if (!rect) continue;
        const Box box = rect->WorldBox();
        const bool behind = box.Contains(lines.min) && box.Contains(lines.max);
        const float shared = std::min(box.max.y, lines.max.y) - std::max(box.min.y, lines.min.y);
        const bool level = shared >= lines.Size().y / 2;
        if (!behind && level) icons.push_back(image.Get());
    }
    return icons;
}

/// Where the caption of a button comes closer than the margin to the button's sides or to an icon beside it. A label
/// that is placed to stand out of its button, as a count on its corner, is no caption.
void CheckMargins(Text& label, const std::function<void(const std::string&)>& report) {
    const Ref<Button> button = label.object().FindInParents<Button>();
    const std::optional<Box> local = label.LinesBox();
    const Ref<Rect> labelRect = label.object().Find<Rect>();
    const Ref<Rect> buttonRect = button ? button->object().Find<Rect>() : nullptr;
    if (!buttonRect || !labelRect || !local) return;
    const Box edge = buttonRect->WorldBox();
    if (!Encloses(edge, labelRect->WorldBox())) return;
    const Box lines = label.object().WorldPose().ToWorld(*local);
    const float margin = kLabelMargin - kTolerance;
    if (lines.min.x - edge.min.x < margin || edge.max.x - lines.max.x < margin) {
        report(fmt::format("is nearer than {} to the side of {}", kLabelMargin, button->name));
    }
    for (const Image* icon : IconsBeside(label, lines)) {
        const Box box = icon->object().Find<Rect>()->WorldBox();
        if (std::max(box.min.x - lines.max.x, lines.min.x - box.max.x) < margin) {
            report(fmt::format("is nearer than {} to the icon \"{}\" of {}", kLabelMargin, icon->sprite->name,
                               button->name));
        }
    }
}

void CheckLabels(World& world, std::vector<std::string>& problems) {
    for (Text* label : AllShown<Text>(world)) {
        const auto report = [&](const std::string& fault) {
            problems.push_back(fmt::format("label \"{}\" ({}) {}", label->Plain(), label->object().Path(), fault));
        };
        if (label->Overflows()) report("overflows its box");
        if (label->LacksGlyph()) report("lacks a glyph");
        if (label->Plain() == "NULL") report("has no text of its own");
        CheckMargins(*label, report);
    }
}

void CheckPictures(World& world, std::vector<std::string>& problems) {
    const auto check = [&problems](const Sprite& sprite, const Component& user) {
        if (!sprite || sprite->texture) return;
        problems.push_back(fmt::format("picture \"{}\" ({}) is missing", sprite->name, user.object().Path()));
    };
    for (const Picture* picture : AllShown<Picture>(world)) check(picture->sprite, *picture);
    for (const Button* button : AllShown<Button>(world)) {
        check(button->pressedSprite, *button);
        check(button->disabledSprite, *button);
    }
    for (const ParticleEmitter* emitter : AllShown<ParticleEmitter>(world)) {
        for (const Sprite& sprite : emitter->settings.sprites) check(sprite, *emitter);
    }
}

void CheckButtons(World& world, std::vector<std::string>& problems) {
    const Box screen = Box::Around({}, world.screen().CanvasSize());
    const std::vector<Target> buttons = ReachableButtons(world);
    for (auto button = buttons.begin(); button != buttons.end(); ++button) {
        if (!button->scrollView && !Encloses(screen, button->box)) {
            problems.push_back(fmt::format("button {} is off the screen", Describe(*button)));
        }
        for (auto other = button + 1; other != buttons.end(); ++other) {
            if ((button->scrollView && other->scrollView) || !Collide(*button, *other)) continue;
            problems.push_back(fmt::format("button {} overlaps {}", Describe(*button), Describe(*other)));
        }
    }
}

}  // namespace

std::vector<std::string> Texts(World& world) {
    std::vector<std::string> texts;
    for (const Text* label : AllShown<Text>(world)) texts.push_back(label->Plain());
    return texts;
}

std::vector<Ref<Button>> Buttons(World& world) {
    const std::vector<Target> reachable = ReachableButtons(world);
    std::vector<Ref<Button>> buttons;
    for (Button* button : AllShown<Button>(world)) {
        const auto isIt = [button](const Target& target) { return target.button == button; };
        if (std::any_of(reachable.begin(), reachable.end(), isIt)) buttons.emplace_back(button);
    }
    return buttons;
}

Box PixelBox(const Button& button) {
    const Box box = button.object().Find<Rect>()->WorldBox();
    const Screen& screen = CurrentScreen();
    return {screen.CanvasToPixel({box.min.x, box.max.y}), screen.CanvasToPixel({box.max.x, box.min.y})};
}

void ScrollIntoView(const Button& button) {
    for (const Object* outer = button.object().parent(); outer; outer = outer->parent()) {
        const Ref<ScrollView> view = outer->Find<ScrollView>();
        if (view && view->content && button.object().IsWithin(view->content->object())) view->Reveal(button.object());
    }
}

Ref<Button> ButtonAt(World& world, Vec2 pixel) {
    const TouchMap map(world);
    const Target* target = map.At(world.screen().PixelToCanvas(pixel));
    return target ? target->button : nullptr;
}

std::vector<std::string> Problems(World& world) {
    ArrangeLayouts(world);
    std::vector<std::string> problems;
    CheckLabels(world, problems);
    CheckPictures(world, problems);
    CheckButtons(world, problems);
    return problems;
}

}  // namespace engine::Inspector
