#pragma once

#include <optional>

namespace platform {

/// How well a local library serves its adverts. A change also affects those that are already asked for.
struct AdvertSupply {
    float loadSeconds = 0;
    /// No advert arrives.
    bool empty = false;
    /// Adverts arrive, but cannot be shown.
    bool failing = false;
};

/// The place of one advert, from being asked for until it is used.
class AdvertSlot {
public:
    explicit AdvertSlot(const AdvertSupply& supply) : mSupply(supply) {}

    void Load() { mAge = 0; }
    void Clear() { mAge.reset(); }
    void Update(float seconds) {
        if (mAge) *mAge += seconds;
    }

    bool IsLoading() const { return mAge && *mAge < mSupply.loadSeconds; }
    bool IsLoaded() const { return mAge && !IsLoading() && !mSupply.empty; }
    /// Uses the advert up. False if there was none that could be shown.
    bool Take() {
        const bool showable = IsLoaded() && !mSupply.failing;
        Clear();
        return showable;
    }

private:
    const AdvertSupply& mSupply;
    /// Seconds since it was asked for.
    std::optional<float> mAge;
};

}  // namespace platform
