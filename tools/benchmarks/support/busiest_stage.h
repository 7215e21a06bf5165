#pragma once

#include "playtest/driver.h"

namespace benchmarks {

/// The real game at its busiest: all 27 heroes, the last body, every fairy and relic, a top pet and the last gear.
class BusiestStage : public playtest::Driver {
public:
    static constexpr int kTapsPerSecond = 5;
    static constexpr int kHeroes = 27;

    /// In a temporary folder, unless given another.
    explicit BusiestStage(const std::string& dataFolder = {});

    /// Taps away on the main stage, with the three potions running and every hero hired again as soon as it leaves.
    /// Throws if the stage turns out to be any less busy than that.
    void Train(int seconds, int fingers = 1);
    /// By way of the loading scene, until the new one runs.
    void ChangeScene(const std::string& name);
    /// Closes a mode's help, and taps until its run is over.
    void Fight();
    /// Closes whatever window or advert is open.
    void CloseWindows();

private:
    bool HasButton(const std::string& name) const;
};

}  // namespace benchmarks
