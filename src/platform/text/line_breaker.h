#pragma once

#include <unicode/brkiter.h>

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// Finds where lines may break: by dictionary in Thai, which has no blanks between words, and at blanks in Korean.
class LineBreaker {
public:
    /// Rising positions, in code points.
    std::vector<int> Breaks(std::u32string_view line);

private:
    std::unique_ptr<icu::BreakIterator> mIterator;
};

}  // namespace platform
