#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"

namespace platform {

/// Collects warnings and errors. Any that a test does not take fails it.
class LogWatch {
public:
    ~LogWatch() { EXPECT_THAT(mLines, testing::IsEmpty()); }

    /// Each begins with "warning: " or "error: ".
    std::vector<std::string> Take() { return std::exchange(mLines, {}); }

private:
    std::vector<std::string> mLines;
    engine::Log::Subscription mListener = engine::Log::Listen([this](const engine::LogLine& line) {
        if (line.type != engine::LogType::Log)
            mLines.push_back((line.IsProblem() ? "error: " : "warning: ") + line.message);
    });
};

}  // namespace platform
