/*
 * Does decimal arithmetic on numbers too long for built-in types. Setting, adding and removing all
 * run through Combine, which takes limbs off the text's end and carries upwards; GetStringNum
 * joins them again, top limb first.
 */
#include "services/console/int_list.h"

#include <algorithm>
#include <charconv>

#include "core/numbers/number_text.h"

namespace game {
namespace {

constexpr std::size_t kLimbDigits = 8;
constexpr int kLimbBase = 100'000'000;

/// Takes the lowest limb's digits off the end of a text.
int TakeLimb(std::string_view& digits) {
    const std::size_t count = std::min(digits.size(), kLimbDigits);
    const char* end = digits.data() + digits.size();
    int limb = 0;
    // On an empty text this fails and leaves the limb at 0, so Combine can go on through the upper
    // limbs.
    std::from_chars(end - count, end, limb);
    digits.remove_suffix(count);
    return limb;
}

}  // namespace

void IntList::SetNum(std::string_view num) {
    mList = {0};
    AddNum(num, 0);
}

void IntList::AddNum(std::string_view num, int idx) {
    Combine(num, idx, 1);
}

void IntList::RemoveNum(std::string_view num, int idx) {
    Combine(num, idx, -1);
}

std::string IntList::GetStringNum() const {
    std::string text = std::to_string(mList.back());
    // Lower limbs need their leading zeros: {5, 1} reads 100000005, not 15.
    for (auto limb = mList.rbegin() + 1; limb != mList.rend(); ++limb) text += fmt::format("{:08}", *limb);
    return text;
}

void IntList::Combine(std::string_view num, int idx, int sign) {
    int carry = 0;
    for (auto place = static_cast<std::size_t>(idx); !num.empty() || place < mList.size(); ++place) {
        if (place >= mList.size()) mList.resize(place + 1);
        const int sum = mList[place] + sign * TakeLimb(num) + carry;
        // The carry is -1, 0 or 1. Taking 1 from a limb of 0 gives -1, which borrows and leaves
        // 99,999,999.
        carry = sum < 0 ? -1 : sum / kLimbBase;
        mList[place] = sum - carry * kLimbBase;
    }
    if (carry > 0) mList.push_back(carry);
    // A borrow past the top limb means that more was taken than was there, so the result becomes
    // 0.
    if (carry < 0) mList = {0};
    while (mList.size() > 1 && mList.back() == 0) mList.pop_back();
}

void IntOverSize::OnCreate() {
    mIntList.SetNum("1111233123123123");
    mIntList.AddNum("100000000000000000", 0);
    mIntList.RemoveNum("10000200000010000", 0);
    numText->Set(AddingCommaToDigits(mIntList.GetStringNum()));
}

}  // namespace game
