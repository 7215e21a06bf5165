/*
 * Takes a typed code from the keyboard to a paid prize and a result panel. ButtonDown opens a text
 * entry, OnUpdate polls it and copies the finished text, and Success looks that text up, pays and
 * marks the coupon if nothing blocks it, then saves and shows the answer.
 */
#include "services/coupons/coupon_controllor.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "core/hub/prize.h"
#include "core/hub/prize_line.h"
#include "platform/device.h"
#include "platform/keyboard/keyboard.h"
#include "platform/text/plain_text.h"
#include "services/coupons/coupon_table.h"
#include "texts/modes.h"
#include "texts/services.h"

namespace game {
namespace {

bool IsUsed(CouponType slot) {
    return Record().couponUseType.at(Index(slot)) == 1;
}

bool IsBlocked(const Coupon& coupon) {
    // Without rivals any_of is false, so just the coupon's own slot counts. The chosun1 coupon is
    // also blocked once a coupon of slot open has been redeemed.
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
    // From here on IsBlocked refuses every coupon that uses this slot or names it as a rival.
    Record().couponUseType.at(Index(coupon.slot)) = 1;
    return gained;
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
    // Dropping the finished entry makes the early return apply again, so the text is taken over
    // once and not in each frame.
    mKeyboard.reset();
    inputCouponText->Set(mText);
    inputHint->SetActive(mText.empty());
}

void CouponControllor::ButtonDown() {
    mKeyboard = platform::CurrentDevice().keyboard().Open(mText);
}

void CouponControllor::Success() {
    const Coupon* coupon = FindCoupon(platform::WithoutBlanksAround(mText));
    const bool granted = coupon && !IsBlocked(*coupon);
    // An unknown code gives a null coupon; granted is then false, which keeps the pointer from
    // being read here and for ListGifts.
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
