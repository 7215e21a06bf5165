#include "services/coupons/coupon_controllor.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "core/hub/prize.h"
#include "core/hub/prize_line.h"
#include "engine/text/utf8.h"
#include "platform/device.h"
#include "platform/keyboard/keyboard.h"
#include "services/coupons/coupon_table.h"
#include "texts/modes.h"
#include "texts/services.h"

namespace game {
namespace {

bool IsUsed(CouponType slot) {
    return Record().couponUseType.at(Index(slot)) == 1;
}

bool IsBlocked(const Coupon& coupon) {
    return IsUsed(coupon.slot) || std::any_of(coupon.rivals.begin(), coupon.rivals.end(), IsUsed);
}

/// What the record gained, which a full purse or a full stack of eggs may make less than the coupon gives.
std::string ListGifts(const Coupon& coupon, const Prize& gained) {
    const auto line = [](const std::string& heading, std::int64_t won, std::int64_t added) {
        return PrizeLine(
            won, added, [&heading](std::int64_t amount) { return heading + AddingCommaToNumber(amount); },
            heading + Word(TextId::PrizeFull));
    };
    std::string gifts = line(Word(TextId::CouponBeforeGold) + ' ', coupon.gold, gained.gold) +
                        line(Word(TextId::CouponBeforeDerad), coupon.derad, gained.derad);
    if (coupon.eggs > 0) gifts += line(Word(TextId::CouponBeforeEggs), coupon.eggs, gained.eggs);
    return gifts + Word(TextId::CouponAfterGifts);
}

/// Returns what the record gained.
Prize Redeem(const Coupon& coupon) {
    const Prize gained = PayPrize({.gold = coupon.gold, .derad = coupon.derad, .eggs = coupon.eggs});
    Record().couponUseType.at(Index(coupon.slot)) = 1;
    return gained;
}

/// Unicode's blanks and line breaks: what a copied code often carries before or after it.
bool IsBlank(char32_t letter) {
    return (letter >= 0x09 && letter <= 0x0d) || letter == 0x20 || letter == 0x85 || letter == 0xa0 ||
           letter == 0x1680 || (letter >= 0x2000 && letter <= 0x200a) || letter == 0x2028 || letter == 0x2029 ||
           letter == 0x202f || letter == 0x205f || letter == 0x3000;
}

/// The code without the blanks around it; those within it stay.
std::string_view Trimmed(std::string_view code) {
    std::size_t first = code.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < code.size();) {
        const std::size_t start = at;
        if (IsBlank(engine::NextCodePoint(code, at))) continue;
        first = std::min(first, start);
        end = at;
    }
    return first < end ? code.substr(first, end - first) : std::string_view();
}

}  // namespace

void CouponControllor::OnShow() {
    inputCoupon->Show();
    cautionObject->Hide();
    PlaySound(SoundName::btnClick);
}

void CouponControllor::OnUpdate() {
    if (!mKeyboard || !mKeyboard->done) return;
    mText = mKeyboard->text;
    mKeyboard.reset();
    inputCouponText->Set(mText);
    inputHint->SetActive(mText.empty());
}

void CouponControllor::ButtonDown() {
    mKeyboard = platform::CurrentDevice().keyboard().Open(mText);
}

void CouponControllor::Success() {
    const Coupon* coupon = FindCoupon(Trimmed(mText));
    const bool granted = coupon && !IsBlocked(*coupon);
    const Prize gained = granted ? Redeem(*coupon) : Prize{};
    Record().Save();

    cautionObject->Show();
    cautionTitle->Set(Word(granted ? TextId::CouponAcceptedTitle : TextId::CouponRefusedTitle));
    cautionExplain->Set(granted ? ListGifts(*coupon, gained) : Word(TextId::CouponRefusedReason));
    grantedPicture->SetActive(granted);
    refusedPicture->SetActive(!granted);
    PlaySound(granted ? SoundName::btnSuccess : SoundName::btnClick);
}

}  // namespace game
