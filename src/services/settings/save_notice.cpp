#include "services/settings/save_notice.h"

#include <filesystem>

#include "core/hub/data_manager.h"
#include "platform/device.h"
#include "platform/files/files.h"
#include "platform/preferences/preferences.h"
#include "texts/settings.h"

namespace game {
namespace {

/// Long enough to be read, short enough not to stand in the way.
constexpr float kSavedAgainSeconds = 3;

}  // namespace

int SaveNotice::ReasonFor(std::error_code failure) {
    switch (platform::KindOf(failure)) {
        case platform::FailureKind::DiskFull: return TextId::SaveDiskFull;
        case platform::FailureKind::Denied: return TextId::SaveDenied;
        case platform::FailureKind::Other: break;
    }
    return TextId::SaveFailed;
}

void SaveNotice::OnShow() {
    Start(Watch());
}

// A routine rather than an update, so that it comes after the back key's, which saves and opens the exit popup: the
// popup and what became of its save are shown in the same frame.
Routine SaveNotice::Watch() {
    while (true) {
        Review();
        co_await NextFrame();
    }
}

void SaveNotice::Review() {
    DataManager& hub = Hub();
    const std::error_code failure = Record().saveFailure;
    if (failure && !hub.saveFailureTold) {
        hub.saveFailureTold = true;
        TellOfFailure(failure);
    } else if (!failure && hub.saveFailureTold) {
        hub.saveFailureTold = false;
        failureNotice->Hide();
        Stop(mSavedAgain);
        mSavedAgain = Start(ShowSavedAgain());
    }
    if (!hub.recoveryTold) {
        hub.recoveryTold = true;
        TellOfRecovery();
    }
}

void SaveNotice::TellOfFailure(std::error_code failure) {
    failureText->Set(Word(ReasonFor(failure)));
    failureFolder->Set(Word(TextId::SaveFolder) + ' ' + platform::CurrentDevice().DataFolder());
    failureNotice->Show();
}

void SaveNotice::TellOfRecovery() {
    using Kind = platform::PreferenceRecovery::Kind;
    const platform::PreferenceRecovery& recovery = platform::CurrentDevice().preferences().Recovery();
    if (recovery.kind == Kind::Whole) return;

    recoveryText->Set(Word(recovery.kind == Kind::FromCopy ? TextId::SaveRestored : TextId::SaveAfresh));
    // They lie side by side, so the folder is named once.
    std::string names;
    for (const std::filesystem::path place : recovery.setAside) {
        names += (names.empty() ? "" : ", ") + place.filename().string();
    }
    recoveryFiles->Set(names.empty()
                           ? std::string()
                           : fmt::format("{} {}\n{} {}", Word(TextId::SaveFolder),
                                         std::filesystem::path(recovery.setAside.front()).parent_path().string(),
                                         Word(TextId::SaveKeptAs), names));
    recoveryNotice->Show();
}

Routine SaveNotice::ShowSavedAgain() {
    savedAgain->Show();
    co_await RealSeconds(kSavedAgainSeconds);
    savedAgain->Hide();
}

}  // namespace game
