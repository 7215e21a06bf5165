#include "battle/enemies/hp_bar.h"

namespace game {
namespace {

constexpr Colour kMiddleColour{1, 0.39f, 0, 1};
constexpr Colour kEndColour{1, 0, 0, 1};
constexpr float kHalf = 0.5f;
/// Below a half, this is the fill that has the middle colour.
constexpr float kLowerMiddle = 0.4f;

Colour ColourAt(float amount) {
    if (amount > kHalf) return kMiddleColour + (HpBar::kStartColour - kMiddleColour) * ((amount - kHalf) / kHalf);
    return kMiddleColour + (kMiddleColour - kEndColour) * ((amount - kLowerMiddle) / kLowerMiddle);
}

}  // namespace

void HpBar::SetHpBar(float amount) const {
    Tween::Tint(*bar, ColourAt(amount), kTintSeconds, Ease::InOutExpo);
    SetHpBarNoaml(amount);
}

void HpBar::SetHpBarNoaml(float amount) const {
    bar->SetFill(amount);
    if (bar->Fill() <= 0) object().Destroy();
}

}  // namespace game
