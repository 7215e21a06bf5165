#include "engine/ui/canvas.h"

#include "engine/draw/screen.h"
#include "engine/objects/object.h"
#include "engine/ui/rect.h"

namespace engine {

void Canvas::Fit() {
    object().Find<Rect>()->SetSize(CurrentScreen().CanvasSize());
}

Object& AddCanvas(Object& parent, std::string name, int sortingOrder) {
    Object& canvas = AddElement(parent, std::move(name), Place::Centred(CurrentScreen().CanvasSize()));
    canvas.Add<Canvas>(sortingOrder);
    return canvas;
}

}  // namespace engine
