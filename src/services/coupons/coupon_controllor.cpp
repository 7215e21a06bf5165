#include "services/coupons/coupon_controllor.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "engine/text/utf8.h"
#include "platform/device.h"
#include "platform/keyboard/keyboard.h"
#include "services/coupons/coupon_table.h"
#include "texts/services.h"

namespace game {
namespace {

bool IsUsed(CouponType slot) {
    return Record().couponUseType.at(Index(slot)) == 1;
}

bool IsBlocked(const Coupon& coupon) {
    return IsUsed(coupon.slot) || std::any_of(coupon.rivals.begin(), coupon.rivals.end(), IsUsed);
}

/// With the eggs that were actually added.
std::string ListGifts(const Coupon& coupon, int eggs) {
    std::string gifts = Word(TextId::CouponBeforeGold) + ' ' + AddingCommaToNumber(coupon.gold) +
                        Word(TextId::CouponBeforeDerad) + AddingCommaToNumber(coupon.derad);
    if (coupon.eggs > 0) gifts += Word(TextId::CouponBeforeEggs) + AddingCommaToNumber(eggs);
    return gifts + Word(TextId::CouponAfterGifts);
}

/// Eggs fill their stack as far as it goes. Returns how many were added.
int Redeem(const Coupon& coupon) {
    Hub().AddGoldAndDerad(ItemKind::Gold, coupon.gold);
    Hub().AddGoldAndDerad(ItemKind::Derad, coupon.derad);
    const int eggs = coupon.eggs > 0 ? Hub().FillItem(ItemKind::DragonEgg, 0, coupon.eggs) : 0;
    Record().couponUseType.at(Index(coupon.slot)) = 1;
    return eggs;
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
    const int eggs = granted ? Redeem(*coupon) : 0;
    Record().Save();

    cautionObject->Show();
    cautionTitle->Set(Word(granted ? TextId::CouponAcceptedTitle : TextId::CouponRefusedTitle));
    cautionExplain->Set(granted ? ListGifts(*coupon, eggs) : Word(TextId::CouponRefusedReason));
    grantedPicture->SetActive(granted);
    refusedPicture->SetActive(!granted);
    PlaySound(granted ? SoundName::btnSuccess : SoundName::btnClick);
}

}  // namespace game
