#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/world.h"

namespace engine {

/// An empty world without assets or a device. Any error that a test does not take fails it.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    ~WorldTest() override {
        world.Quit();
        EXPECT_THAT(mErrors, testing::IsEmpty());
    }

    Object& root() const { return world.SceneRoot(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step({kFrame});
    }
    std::vector<std::string> TakeErrors() { return std::exchange(mErrors, {}); }

private:
    std::vector<std::string> mErrors;
    Log::Subscription mListener = Log::Listen([this](const LogLine& line) {
        if (line.IsProblem()) mErrors.push_back(line.message);
    });

protected:
    World world{{.oracle = std::make_unique<SeededOracle>(1, [] { return DateTime(); })}};
};

}  // namespace engine
