#pragma once

#include <string_view>

#include "core/prelude.h"

namespace game {

/// A whole number of any length that is never negative, kept in limbs of eight decimal digits. Texts are digits only.
class IntList {
public:
    void SetNum(std::string_view num);
    /// Both take `num` as standing `idx` limbs up.
    void AddNum(std::string_view num, int idx);
    /// Stops at 0.
    void RemoveNum(std::string_view num, int idx);

    std::string GetStringNum() const;
    /// Least significant first. The last is 0 only in the number 0.
    const std::vector<int>& GetList() const { return mList; }

private:
    void Combine(std::string_view num, int idx, int sign);

    std::vector<int> mList{0};
};

/// Shows that IntList works, on a fixed sum.
class IntOverSize : public Component {
public:
    Ref<Text> numText;

private:
    void OnCreate() override;

    IntList mIntList;
};

}  // namespace game
