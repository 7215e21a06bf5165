#pragma once

#include <deque>

#include "platform/game_services/local/saved_game_folder.h"
#include "platform/preferences/preferences.h"

namespace platform {

/// Game services without a network, for one player, kept in the data folder. It draws nothing itself: the game watches
/// which screen is open, and gives it its look.
class LocalGameServices : public GameServices {
public:
    enum class Screen { None, Achievements, Leaderboards, SavedGames };

    /// How badly it serves.
    struct Faults {
        float answerSeconds = 0;
        bool signIn = false;
        bool open = false;
        bool commit = false;
        bool read = false;
    };

    Faults faults;
    ServiceUser player{"local-player", "Player"};
    std::vector<ServiceUser> friends;
    /// A screen has come or gone, or what it lists has changed.
    std::function<void()> onChange;

    explicit LocalGameServices(const std::string& dataFolder);

    void Initialise(const Configuration& configuration) override { mConfiguration = configuration; }
    void SignIn(Done done) override;
    void SignOut() override { mSignedIn = false; }
    bool IsSignedIn() const override { return mSignedIn; }
    ServiceUser User() const override { return mSignedIn ? player : ServiceUser{}; }
    void LoadFriends(Result<std::vector<ServiceUser>> result) override;

    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void ReportScore(const std::string& leaderboard, std::int64_t score, Done done) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override { ShowLeaderboard({}); }
    void ShowLeaderboard(const std::string& leaderboard) override;

    void SelectSavedGame(SlotChoice choice, Result<SavedGame> result) override;
    void OpenSavedGame(const std::string& name, Result<SavedGame> result) override;
    void Commit(const SavedGame& slot, const std::string& payload, const SavedGameDetails& details, Done done) override;
    void Read(const SavedGame& slot, Result<std::string> result) override;
    std::error_code CommitFailure() const override { return mCommitFailure; }

    void Update(float seconds) override;

    // For the screens.

    Screen OpenScreen() const { return mScreen; }
    bool IsUnlocked(const std::string& achievement) const;
    std::int64_t BestScore(const std::string& leaderboard) const;
    bool IsListed(const std::string& leaderboard) const { return mOnlyBoard.empty() || mOnlyBoard == leaderboard; }
    const SlotChoice& choice() const { return mChoice; }
    const SavedGameFolder& savedGames() const { return mSavedGames; }

    /// An empty name asks for a new slot.
    void Pick(const std::string& name);
    void Delete(const std::string& name);
    void Close() { ChangeScreen(Screen::None); }

private:
    struct Answer {
        double due = 0;
        std::function<void()> give;
    };

    template <class Callback, class Value>
    void AnswerLater(Callback callback, Value value) {
        mAnswers.push_back({mClock + faults.answerSeconds, [callback, value] { callback(value); }});
    }
    bool HasSavedGames() const { return mSignedIn && mConfiguration->savedGames; }
    /// Keeps the higher of a value and the one that is stored.
    bool Raise(const std::string& key, std::int64_t value);
    /// A selection that is still open counts as cancelled.
    void ChangeScreen(Screen screen);

    std::optional<Configuration> mConfiguration;
    bool mSignedIn = false;
    Preferences mRecords;
    SavedGameFolder mSavedGames;
    std::error_code mCommitFailure;

    Screen mScreen = Screen::None;
    std::string mOnlyBoard;
    SlotChoice mChoice;
    Result<SavedGame> mOnSelected;

    double mClock = 0;
    std::deque<Answer> mAnswers;
};

}  // namespace platform
