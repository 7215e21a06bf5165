#pragma once

#include <optional>

#include "core/hub/singleton_base.h"
#include "platform/game_services/game_services.h"

namespace game {

/// The identifier that the service issued for one of the GPGSIds.
std::string ServiceId(std::string_view name);

/// How a cloud request ended, unless the player cancelled it or it loaded a game. A save that the saved games refused
/// to take, for want of the right to write there, is told apart from one that failed for another reason.
enum class CloudOutcome { Saved, SaveFailed, LoadFailed, SaveDenied };

/// Who waits for a cloud request.
struct CloudCallback {
    /// Once this is no longer shown, nothing is reported and no game is loaded.
    Ref<Object> waitingNotice;
    /// Always gets true: the wait is over.
    std::function<void(bool)> completed;
    std::function<void(CloudOutcome)> report;
};

/// The game's side of the game services: sign-in, achievements, leaderboards and saved games.
/// It does nothing outside the two Google flavours.
class GPGManager : public SingletonBase<GPGManager> {
public:
    // A diagnostic panel, for a copy that is placed in a scene. Without a message box, messages go to the log.
    Ref<Object> loginButton;
    Ref<Object> logoutButton;
    Ref<Object> saveButton;
    Ref<Object> loadButton;
    Ref<Text> messageBox;
    Ref<Image> face;

    // Signing in, achievements and leaderboards: gpg_manager.cpp. Reports and screens sign in first.

    void Init();
    void Login();
    void Logout();
    /// `num` is in per cent.
    void PostArchievement(const std::string& id, double num);
    void PostIncrementalArchievement(const std::string& id, double num);
    void PostRankScore(const std::string& id, std::int64_t score);
    /// These two wait for the end of the tutorial.
    void ShowArchievement();
    /// Posts the player's scores first.
    void ShowLeaderboard();
    void ShowSpecificLeaderboard(const std::string& id);

    // The diagnostic panel's own operations, on any flavour.

    void ShowLoginMenu();
    void GetUserInfo();
    void LoadFriend();
    void ClearLog();

    // Saved games: cloud_saves.cpp. A request replaces any that is still under way.

    /// Each lets the player choose a slot. A load that works restarts the main stage instead of calling back.
    void SaveGame(CloudCallback callback);
    void LoadGameData(CloudCallback callback);
    void AutoSave();

    static std::string ObjectToBytes();
    /// False, with the record unchanged, if the bytes are no saved game.
    static bool BytesToObject(const std::string& data);

private:
    using Slot = std::optional<platform::SavedGame>;

    static platform::GameServices& Service();
    /// Signs in, and says whether this flavour has the services at all.
    bool LoginIfAvailable();
    /// Writes a request's result after a label.
    platform::GameServices::Done ResultWriter(std::string label);
    void ReplaceMessage(const std::string& message);
    void AppendMessage(const std::string& message);
    Routine ShowFace();

    bool BeginRequest(CloudCallback callback);
    /// Wraps the next step of the present request.
    template <class Step>
    auto NextStep(Step step);
    bool IsAwaited() const;
    void EndRequest(std::optional<CloudOutcome> outcome);
    void EndWithoutSlot(CloudOutcome failure);

    void OnSaveGameSelected(const Slot& slot);
    void OpenNewSlot(std::int64_t fileTime);
    void OnSaveGameOpened(const Slot& slot);
    void SaveGame(const platform::SavedGame& slot, const std::string& payload, std::int64_t playedTicks);
    void OnSaveWritten(bool succeeded);

    void OpenedLoadGameData(const Slot& slot);
    void OpenSavedGame(const std::string& fileName);
    void OnSavedGameOpened(const Slot& slot);
    void SavedGameDataLoad(const std::optional<std::string>& data);

    CloudCallback m_Callback;
    int mRequestCount = 0;
};

}  // namespace game
