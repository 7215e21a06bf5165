#pragma once

#include <system_error>

#include "core/prelude.h"

namespace game {

/// Tells the player what became of saving: once for each run of saves that cannot be written, with the reason, and
/// briefly when a save writes again; and once after the launch, if the record had to be recovered from damage. Play
/// goes on meanwhile, with the record in memory.
class SaveNotice : public Component {
public:
    /// Hidden until a run of failures begins.
    Ref<Object> failureNotice;
    Ref<Text> failureText;
    /// The data folder.
    Ref<Text> failureFolder;
    /// Shown for a moment when a save writes after failures.
    Ref<Object> savedAgain;
    /// Hidden unless the record came back from its last good copy or started afresh.
    Ref<Object> recoveryNotice;
    Ref<Text> recoveryText;
    /// Where the damaged files were moved.
    Ref<Text> recoveryFiles;

    /// The text that says in plain words why a save failed.
    static int ReasonFor(std::error_code failure);

private:
    void OnShow() override;
    Routine Watch();
    void Review();
    void TellOfFailure(std::error_code failure);
    void TellOfRecovery();
    Routine ShowSavedAgain();

    RoutineHandle mSavedAgain;
};

}  // namespace game
