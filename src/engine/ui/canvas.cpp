/*
 * Keeps one list of shown canvases for all worlds, which showing and hiding a canvas update, and
 * picks one world's canvases from it in tree order. That order is worked out at each call from the
 * canvases' paths of ancestors, so they may be shown in any order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/draw/screen.h"
#include "engine/objects/object.h"
#include "engine/ui/rect.h"
#include "engine/world.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> shownCanvases;

/// From the root down to the object itself.
std::vector<const Object*> LineageOf(const Object& object) {
    std::vector<const Object*> lineage;
    for (const Object* step = &object; step; step = step->parent()) lineage.push_back(step);
    std::reverse(lineage.begin(), lineage.end());
    return lineage;
}

/// Whether `a` comes before `b` in a walk of the roots, each one's tree depth first.
bool ComesBefore(const std::vector<const Object*>& a, const std::vector<const Object*>& b,
                 const std::vector<Object*>& roots) {
    if (a.front() != b.front()) {
        return std::find(roots.begin(), roots.end(), a.front()) < std::find(roots.begin(), roots.end(), b.front());
    }
    // If one path is the start of the other, the ancestor comes first: root/A before root/A/B.
    // Equal paths give false, as std::sort requires.
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (left == a.end() || right == b.end()) return left == a.end() && right != b.end();
    // The roots are the same here, so `left` is at least one step in, and the object before it is
    // the last shared ancestor. Whichever branch it lists first wins.
    for (const auto& child : (*std::prev(left))->children()) {
        if (child.get() == *left) return true;
        if (child.get() == *right) return false;
    }
    return false;
}

}  // namespace

void Canvas::Fit() {
    object().Find<Rect>()->SetSize(CurrentScreen().CanvasSize());
}

void Canvas::OnShow() {
    shownCanvases.emplace_back(*this);
    Fit();
}

void Canvas::OnHide() {
    std::erase(shownCanvases, Ref<Canvas>(*this));
}

std::vector<const Canvas*> ShownCanvases(const World& world) {
    // References that have become empty must go before the loop below dereferences them.
    std::erase_if(shownCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    const std::vector<Object*> roots = world.Roots();
    std::vector<std::pair<std::vector<const Object*>, const Canvas*>> found;
    for (const Ref<Canvas>& canvas : shownCanvases) {
        if (!canvas->IsShown()) continue;
        std::vector<const Object*> lineage = LineageOf(canvas->object());
        // A canvas whose topmost ancestor is not a root of this world is left out.
        if (std::find(roots.begin(), roots.end(), lineage.front()) == roots.end()) continue;
        found.emplace_back(std::move(lineage), canvas.Get());
    }
    std::sort(found.begin(), found.end(),
              [&roots](const auto& a, const auto& b) { return ComesBefore(a.first, b.first, roots); });
    std::vector<const Canvas*> canvases;
    for (const auto& entry : found) canvases.push_back(entry.second);
    return canvases;
}

Object& AddCanvas(Object& parent, std::string name, int sortingOrder) {
    Object& canvas = AddElement(parent, std::move(name), Place::Centred(CurrentScreen().CanvasSize()));
    // AddElement has already added the Rect, which Fit needs once the canvas is shown.
    canvas.Add<Canvas>(sortingOrder);
    return canvas;
}

}  // namespace engine
