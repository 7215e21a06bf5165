/*
 * Runs saving to and loading from the cloud as chains of callbacks. SaveGame, LoadGameData and
 * AutoSave each start a request through BeginRequest, and NextStep wraps each following step so
 * that it runs only while its request is the latest. Both kinds of save meet in OnSaveGameOpened,
 * which has the payload and cover written; a load that goes through ends in SavedGameDataLoad.
 * EndRequest tells the waiting caller the outcome, unless its notice has gone.
 */
#include <utility>

#include "core/hub/data_manager.h"
#include "platform/files/files.h"
#include "platform/files/png.h"
#include "save/cloud_payload.h"
#include "services/game_services/gpg_manager.h"
#include "services/game_services/save_details.h"

namespace game {
namespace {

constexpr int kMostListedSlots = 4;
constexpr std::int64_t kPlayedTicks = 1;

}  // namespace

// Remembers the count at wrapping time and compares it when the result arrives: once request 3 has
// begun, a late result of request 2 is dropped. std::invoke lets a step be a member function or a
// lambda that takes the manager first. The definition must stand above its users, because its
// return type is deduced.
template <class Step>
auto GPGManager::NextStep(Step step) {
    return Guarded([this, step, request = mRequestCount](const auto& result) {
        if (request == mRequestCount) std::invoke(step, *this, result);
    });
}

void GPGManager::SaveGame(CloudCallback callback) {
    if (!BeginRequest(std::move(callback))) return;
    Service().SelectSavedGame({"SaveGame", kMostListedSlots, true, true}, NextStep(&GPGManager::OnSaveGameSelected));
}

void GPGManager::LoadGameData(CloudCallback callback) {
    if (!BeginRequest(std::move(callback))) return;
    Service().SelectSavedGame({"LoadGame", kMostListedSlots, false, true}, NextStep(&GPGManager::OpenedLoadGameData));
}

void GPGManager::AutoSave() {
    // With an empty callback IsAwaited is false, so an automatic save ends without a report.
    if (BeginRequest({})) Service().OpenSavedGame("AutoSave", NextStep(&GPGManager::OnSaveGameOpened));
}

std::string GPGManager::ObjectToBytes() {
    return WriteCloudPayload(Record());
}

bool GPGManager::BytesToObject(const std::string& data) {
    return Hub().LoadCloudPayload(data);
}

bool GPGManager::BeginRequest(CloudCallback callback) {
    if (!LoginIfAvailable()) return false;
    m_Callback = std::move(callback);
    // Results still due for the former request no longer match from here on, and its callback has
    // just been replaced uncalled.
    ++mRequestCount;
    return true;
}

bool GPGManager::IsAwaited() const {
    return m_Callback.waitingNotice && m_Callback.waitingNotice->IsShown();
}

void GPGManager::EndRequest(std::optional<CloudOutcome> outcome) {
    if (!IsAwaited()) return;
    // The stored callback is emptied before the calls, so a request begun inside them keeps its
    // own, and none is reported twice. Whoever passes a notice must set both functions too, since
    // calling an empty std::function throws.
    const CloudCallback callback = std::exchange(m_Callback, {});
    callback.completed(true);
    if (outcome) callback.report(*outcome);
}

/// A player who is signed in has seen the selection screen, and has cancelled it.
void GPGManager::EndWithoutSlot(CloudOutcome failure) {
    EndRequest(Service().IsSignedIn() ? std::nullopt : std::optional(failure));
}

void GPGManager::OnSaveGameSelected(const Slot& slot) {
    if (!slot) {
        EndWithoutSlot(CloudOutcome::SaveFailed);
    } else if (slot->name.empty()) {
        OpenNewSlot(FileTime(Calendar::Now()));
    } else {
        Service().OpenSavedGame(slot->name, NextStep(&GPGManager::OnSaveGameOpened));
    }
}

/// The clock may show the same time twice, and a new save must not replace an old one.
void GPGManager::OpenNewSlot(std::int64_t fileTime) {
    const auto onOpened = [fileTime](GPGManager& self, const Slot& slot) {
        if (slot && slot->isFilled) {
            // If SaveGame_500 is filled, SaveGame_501 is tried next, and so on until a name is
            // free or opening fails.
            self.OpenNewSlot(fileTime + 1);
        } else {
            self.OnSaveGameOpened(slot);
        }
    };
    Service().OpenSavedGame(fmt::format("SaveGame_{}", fileTime), NextStep(onOpened));
}

void GPGManager::OnSaveGameOpened(const Slot& slot) {
    if (!slot) {
        EndRequest(CloudOutcome::SaveFailed);
        return;
    }
    AppendMessage("전송 시작");
    Record().Save();
    SaveGame(*slot, ObjectToBytes(), kPlayedTicks);
}

void GPGManager::SaveGame(const platform::SavedGame& slot, const std::string& payload, std::int64_t playedTicks) {
    const platform::SavedGameDetails details{playedTicks, DescribeSave(Calendar::Now()),
                                             platform::EncodePng(GetScreenShot())};
    Service().Commit(slot, payload, details, NextStep(&GPGManager::OnSaveWritten));
}

void GPGManager::OnSaveWritten(bool succeeded) {
    AppendMessage(succeeded ? "저장 성공" : "저장 실패");
    if (succeeded) {
        EndRequest(CloudOutcome::Saved);
    } else {
        EndRequest(platform::KindOf(Service().CommitFailure()) == platform::FailureKind::Denied
                       ? CloudOutcome::SaveDenied
                       : CloudOutcome::SaveFailed);
    }
}

void GPGManager::OpenedLoadGameData(const Slot& slot) {
    if (slot) {
        OpenSavedGame(slot->name);
    } else {
        AppendMessage("Loading Game select error");
        EndWithoutSlot(CloudOutcome::LoadFailed);
    }
}

void GPGManager::OpenSavedGame(const std::string& fileName) {
    Service().OpenSavedGame(fileName, NextStep(&GPGManager::OnSavedGameOpened));
}

void GPGManager::OnSavedGameOpened(const Slot& slot) {
    Login();
    if (slot) {
        Service().Read(*slot, NextStep(&GPGManager::SavedGameDataLoad));
    } else {
        EndRequest(CloudOutcome::LoadFailed);
    }
}

void GPGManager::SavedGameDataLoad(const std::optional<std::string>& data) {
    // Unlike a save, a load is given up here once the notice has gone, before the record is
    // replaced.
    if (!IsAwaited()) return;
    if (data && BytesToObject(*data)) {
        // The run was the old record's: leaving it must not count as a loss for the new one.
        Hub().gamePlaying = false;
        LoadScene(SceneName::Main);
    } else {
        AppendMessage("로딩 실패");
        EndRequest(CloudOutcome::LoadFailed);
    }
}

}  // namespace game
