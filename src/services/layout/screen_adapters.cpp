/*
 * Three of the components act when the screen's aspect exceeds 2, and the fourth acts on the steps
 * that Squareness gives. Since the work is done only in OnCreate, a later change of the screen's
 * shape leaves the element as it is.
 */
#include "services/layout/screen_adapters.h"

#include "core/ui/screen_shape.h"
#include "engine/draw/screen.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float kLongScreenScale = 0.8f;

bool IsLongScreen() {
    return CurrentScreen().Aspect() > 2;
}

}  // namespace

void IphoneXScaleRectTransform::OnCreate() {
    if (IsLongScreen()) object().SetScale(object().Scale() * kLongScreenScale);
}

void IphoneXShopCellSize::OnCreate() {
    if (IsLongScreen()) object().Find<GridLayout>()->cellSize = {x, y};
}

void IphoneXShopMoveBtn::OnCreate() {
    if (!IsLongScreen()) return;
    // Keeps x but sets z to 0.
    if (isOnlyYPosMove) return object().SetLocalPosition({object().LocalPosition().x, yPos, 0});
    const Ref<Rect> rect = object().Find<Rect>();
    Place place = rect->GetPlace();
    place.offsetMin = {Left, Bottom};
    // Right and Top are negated because offsetMax runs from the upper right anchor: Right = 20
    // ends the element 20 units inside it.
    place.offsetMax = {-Right, -Top};
    rect->SetPlace(place);
}

void ReSizeOrthoContentGroup::OnCreate() {
    const int steps = Squareness(CurrentScreen().Aspect());
    if (steps == 0) return;
    const Ref<GridLayout> grid = object().Find<GridLayout>();
    grid->cellSize.y += static_cast<float>(steps) * cellSize;
    // The height is added to but the padding is replaced: with the defaults, two steps add 60 to
    // the cell height and set the top padding to 50.
    grid->padding.top = static_cast<float>(steps * paddingTop);
}

}  // namespace game
