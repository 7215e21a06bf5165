#pragma once

#include <string_view>
#include <vector>

#include "core/kinds.h"

namespace game {

struct Coupon {
    std::vector<std::string_view> codes;
    /// The one-time slot that it uses up.
    CouponType slot = CouponType::open;
    /// The other slots whose use also rules it out.
    std::vector<CouponType> rivals;
    int gold = 0;
    int derad = 0;
    int eggs = 0;
};

/// The coupon with exactly this code; null if there is none.
const Coupon* FindCoupon(std::string_view code);

}  // namespace game
