/*
 * Holds the coupons in one fixed table and finds one by a linear search through the codes.
 */
#include "services/coupons/coupon_table.h"

#include <algorithm>

namespace game {
namespace {

const std::vector<Coupon>& Coupons() {
    using enum CouponType;
    // Built on the first call and kept until the program ends, so pointers from FindCoupon stay
    // valid. Rows that stop before the eggs give 0. The four rows for open share one slot, so
    // redeeming one uses up the others. Rivals are named on both sides, since IsBlocked looks at
    // just the coupon at hand.
    static const std::vector<Coupon> kCoupons = {
        {{"초록바다섬7즐거운날"}, bagic1, {}, 25'000, 500},
        {{"하늘아래푸른별빛들"}, bagic2, {}, 25'000, 500},
        {{"35천달성을바란다"}, bagic3, {}, 25'000, 500},
        {{"설날이네별빛모험단5가자"}, bagic4, {}, 150'000, 2'500},
        {{"MOONBEARDS4"}, gstar, {}, 75'000, 1'500},
        {{"하모니별빛나래꽃5"}, gstar2, {}, 125'000, 2'500},
        {{"FOGLAMPS"}, chosun1, {open}, 125'000, 3'500},
        {{"QQUILTBOX"}, chosun2, {open}, 250'000, 5'500},
        {{"RUBYLAKE", "PINEWOODS", "MEGAPLANTS", "FOLKCANDLE"}, open, {chosun1, chosun2}, 125'000, 3'500},
        {{"TOPCLOUD"}, open, {chosun1, chosun2}, 250'000, 5'000},
        {{"IRONBIRDS"}, open, {chosun1, chosun2}, 75'000, 1'500},
        {{"COPPERTRAIN"}, open, {chosun1, chosun2}, 35'000, 500},
        {{"LAMP7FOREST"}, ver2_1, {ver2_2}, 100'000, 2'500, 300},
        {{"WAVE3MEADOWKT"}, ver2_2, {ver2_1}, 150'000, 3'500, 500},
    };
    return kCoupons;
}

}  // namespace

const Coupon* FindCoupon(std::string_view code) {
    for (const Coupon& coupon : Coupons()) {
        // The comparison is exact: case counts, and blanks around the code must be gone
        // beforehand.
        if (std::find(coupon.codes.begin(), coupon.codes.end(), code) != coupon.codes.end()) return &coupon;
    }
    return nullptr;
}

}  // namespace game
