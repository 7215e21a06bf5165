/*
 * Answers requests for sign-in, achievements, scores and saved games from the data folder. The
 * work is done within the request, but its outcome is queued with a due time on a clock that
 * Update advances, so callbacks run from Update. Signing in needs Initialise first, and reporting,
 * saving and reading fail until it has succeeded. One selection of a saved game can be open at a
 * time: its callback waits until Pick answers it or a change of screen cancels it.
 */
#include "platform/game_services/local/local_game_services.h"

#include <algorithm>
#include <utility>

#include "platform/files/player_files.h"

namespace platform {
namespace {

constexpr std::int64_t kComplete = 100;

std::string AchievementKey(const std::string& achievement) {
    return "achievement." + achievement;
}

std::string ScoreKey(const std::string& leaderboard) {
    return "score." + leaderboard;
}

template <class T>
std::optional<T> OnlyIf(bool condition, T value) {
    return condition ? std::optional(std::move(value)) : std::nullopt;
}

}  // namespace

LocalGameServices::LocalGameServices(const std::string& dataFolder)
    : mRecords(dataFolder + '/' + PlayerFiles::kGameServices, Durability::Synced),
      mSavedGames(dataFolder + '/' + PlayerFiles::kSavedGames) {}

void LocalGameServices::SignIn(Done done) {
    // A failed attempt also signs out a player who was signed in. As this is true only with a
    // configuration, HasSavedGames may dereference mConfiguration once it has seen mSignedIn.
    mSignedIn = mConfiguration && !faults.signIn;
    AnswerLater(std::move(done), mSignedIn);
}

void LocalGameServices::LoadFriends(Result<std::vector<ServiceUser>> result) {
    AnswerLater(std::move(result), OnlyIf(mSignedIn, friends));
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent, Done done) {
    // Limited to 0 to 100 and cut to a whole number, so 99.9 is stored as 99 and stays locked. NaN
    // fails the comparison and counts as 0.
    const auto progress = static_cast<std::int64_t>(percent > 0 ? std::min<double>(percent, kComplete) : 0);
    AnswerLater(std::move(done), mSignedIn && !achievement.empty() && Raise(AchievementKey(achievement), progress));
}

void LocalGameServices::ReportScore(const std::string& leaderboard, std::int64_t score, Done done) {
    AnswerLater(std::move(done), mSignedIn && !leaderboard.empty() && Raise(ScoreKey(leaderboard), score));
}

void LocalGameServices::ShowAchievements() {
    if (mSignedIn) ChangeScreen(Screen::Achievements);
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboard) {
    // Set before the screen changes, as onChange may already ask IsListed. An empty name lists
    // every board.
    mOnlyBoard = leaderboard;
    if (mSignedIn) ChangeScreen(Screen::Leaderboards);
}

void LocalGameServices::SelectSavedGame(SlotChoice choice, Result<SavedGame> result) {
    if (!HasSavedGames()) {
        AnswerLater(std::move(result), std::nullopt);
        return;
    }
    mChoice = std::move(choice);
    ChangeScreen(Screen::SavedGames);
    // Stored only after ChangeScreen, which cancels whatever selection it finds and would cancel
    // this one too.
    mOnSelected = std::move(result);
}

void LocalGameServices::OpenSavedGame(const std::string& name, Result<SavedGame> result) {
    const bool opens = HasSavedGames() && !faults.open && IsPlainFileName(name);
    AnswerLater(std::move(result), OnlyIf(opens, SavedGame{name, mSavedGames.Has(name)}));
}

void LocalGameServices::Commit(const SavedGame& slot, const std::string& payload, const SavedGameDetails& details,
                               Done done) {
    mCommitFailure = {};
    // Write runs only if the tests before it pass, so a commit refused by them leaves
    // CommitFailure empty.
    const bool written =
        HasSavedGames() && !faults.commit && !(mCommitFailure = mSavedGames.Write(slot.name, payload, details));
    AnswerLater(std::move(done), written);
}

void LocalGameServices::Read(const SavedGame& slot, Result<std::string> result) {
    AnswerLater(std::move(result), HasSavedGames() && !faults.read ? mSavedGames.Payload(slot.name) : std::nullopt);
}

void LocalGameServices::Update(float seconds) {
    mClock += seconds;
    // Answers leave in the order of their requests: one that is not yet due holds back those
    // behind it, even if answerSeconds has been lowered since.
    while (!mAnswers.empty() && mAnswers.front().due <= mClock) {
        // Taken off the queue before it is called, as the callback may make requests that add to
        // the queue.
        const Answer answer = std::move(mAnswers.front());
        mAnswers.pop_front();
        answer.give();
    }
}

bool LocalGameServices::IsUnlocked(const std::string& achievement) const {
    return mRecords.Get<std::int64_t>(AchievementKey(achievement)) >= kComplete;
}

std::int64_t LocalGameServices::BestScore(const std::string& leaderboard) const {
    return mRecords.Get<std::int64_t>(ScoreKey(leaderboard));
}

void LocalGameServices::Pick(const std::string& name) {
    if (!mOnSelected) return;
    // Emptying mOnSelected here keeps Close from answering the same selection again as cancelled.
    AnswerLater(std::exchange(mOnSelected, nullptr), SavedGame{name, mSavedGames.Has(name)});
    Close();
}

void LocalGameServices::Delete(const std::string& name) {
    mSavedGames.Delete(name);
    if (onChange) onChange();
}

bool LocalGameServices::Raise(const std::string& key, std::int64_t value) {
    if (value > mRecords.Get<std::int64_t>(key)) mRecords.Set(key, value);
    // A value that is no higher changes nothing but still counts as reported; the result tells
    // only whether the records were flushed.
    return mRecords.Flush();
}

void LocalGameServices::ChangeScreen(Screen screen) {
    if (mOnSelected) AnswerLater(std::exchange(mOnSelected, nullptr), std::nullopt);
    mScreen = screen;
    if (onChange) onChange();
}

}  // namespace platform
