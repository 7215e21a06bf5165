#include "services/layout/screen_adapters.h"

#include "engine/draw/screen.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float kLongScreenScale = 0.8f;

bool IsLongScreen() {
    return CurrentScreen().Aspect() > 2;
}

/// 0 for a wide screen, up to 3 for a 4:3 one.
int Squareness() {
    const float aspect = CurrentScreen().Aspect();
    return aspect < 1.5f ? 3 : aspect < 1.58f ? 2 : aspect < 1.7f ? 1 : 0;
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
    if (isOnlyYPosMove) return object().SetLocalPosition({object().LocalPosition().x, yPos, 0});
    const Ref<Rect> rect = object().Find<Rect>();
    Place place = rect->GetPlace();
    place.offsetMin = {Left, Bottom};
    place.offsetMax = {-Right, -Top};
    rect->SetPlace(place);
}

void ReSizeOrthoContentGroup::OnCreate() {
    const int steps = Squareness();
    if (steps == 0) return;
    const Ref<GridLayout> grid = object().Find<GridLayout>();
    grid->cellSize.y += static_cast<float>(steps) * cellSize;
    grid->padding.top = static_cast<float>(steps * paddingTop);
}

}  // namespace game
