#pragma once

#include <optional>

#include "modes/common/timed_run.h"

namespace game {

class DeradClearPopUpWindow;

/// The dungeon: a short run at a treasure monster. Its drops go straight into the record, so the haul is whatever the
/// record has gained.
class PlayDerad : public TimedRun {
public:
    struct Treasure {
        std::int64_t derad = 0;
        std::int64_t soulStones = 0;
        std::int64_t relics = 0;
    };

    /// The help window.
    Ref<Object> DeradPopUpWindow;
    Ref<DeradClearPopUpWindow> deradClearPopUpWindow;

    /// What has been gained since the run began, up to its end.
    Treasure Haul() const;

private:
    void OnCreate() override;
    void OnTimeOver() override;

    Treasure mHeldAtStart;
    std::optional<Treasure> mHeldAtEnd;
};

}  // namespace game
