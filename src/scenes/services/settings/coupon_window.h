#pragma once

namespace game {

struct MainStage;

/// The coupon shortcut and its window.
void AddCoupons(const MainStage& stage);

}  // namespace game
