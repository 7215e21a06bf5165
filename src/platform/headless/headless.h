#pragma once

#include <vector>

#include "engine/draw/screen.h"
#include "platform/host.h"

namespace platform {

/// A host without a window. It draws only when asked for a picture, and notes links instead of opening them.
class Headless : public Host {
public:
    std::vector<std::string> links;
    bool keptAwake = false;

    explicit Headless(engine::Vec2 size = engine::Screen::kReferenceSize) : mSize(size) {}

    engine::Vec2 Size() const override { return mSize; }
    engine::Bitmap Capture(const engine::DrawList& list) override;
    bool OpenLink(const std::string& address) override {
        links.push_back(address);
        return true;
    }
    void KeepAwake(bool awake) override { keptAwake = awake; }

private:
    engine::Vec2 mSize;
};

}  // namespace platform
