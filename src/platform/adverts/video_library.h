#pragma once

#include <functional>
#include <string>

#include "platform/device.h"

namespace platform {

enum class ShowResult { Failed, Skipped, Finished };

/// A network of rewarded videos, which keeps its placements loaded by itself.
class VideoLibrary : public Provider {
public:
    using ResultCallback = std::function<void(ShowResult)>;

    virtual void Initialise(const std::string& gameId, bool testMode) = 0;
    virtual void SetDebugMode(bool on) = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// Reports exactly once, perhaps before it returns.
    virtual void Show(const std::string& placement, ResultCallback report) = 0;
};

}  // namespace platform
