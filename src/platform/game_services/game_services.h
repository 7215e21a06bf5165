#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/draw/sprite.h"
#include "platform/device.h"

namespace platform {

struct ServiceUser {
    std::string id;
    std::string name;
    /// May be empty.
    engine::Sprite picture;
};

/// A slot of the saved games.
struct SavedGame {
    /// Empty for the selection screen's offer of a new slot.
    std::string name;
    /// Something has been saved in it.
    bool isFilled = false;
};

/// What a save says about itself.
struct SavedGameDetails {
    /// In units of 100 nanoseconds. Of two conflicting versions of a slot, the one played longer is kept.
    std::int64_t playedTicks = 0;
    std::string description;
    std::string coverPng;
};

/// What the selection screen offers.
struct SlotChoice {
    std::string title;
    int mostListed = 0;
    bool mayCreate = false;
    bool mayDelete = false;
};

/// A store's services for players: sign-in, achievements, leaderboards and saved games, with screens of its own.
/// Each request is answered once, in a later frame. All but signing in fail for a player who is not signed in.
class GameServices : public Provider {
public:
    using Done = std::function<void(bool succeeded)>;
    /// Gets nothing if the request failed or was cancelled.
    template <class T>
    using Result = std::function<void(const std::optional<T>&)>;

    struct Configuration {
        bool savedGames = false;
        bool debugLog = true;
    };

    /// Nobody can sign in before this.
    virtual void Initialise(const Configuration& configuration) = 0;

    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Blank while nobody is signed in.
    virtual ServiceUser User() const = 0;
    virtual void LoadFriends(Result<std::vector<ServiceUser>> result) = 0;

    /// An achievement is unlocked at 100 per cent, and never loses progress.
    virtual void ReportProgress(const std::string& achievement, double percent, Done done) = 0;
    /// A leaderboard keeps each player's highest score.
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Done done) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowLeaderboard(const std::string& leaderboard) = 0;

    virtual void SelectSavedGame(SlotChoice choice, Result<SavedGame> result) = 0;
    /// From the cache or else the network, with any conflict settled. A slot that does not exist opens unfilled.
    virtual void OpenSavedGame(const std::string& name, Result<SavedGame> result) = 0;
    virtual void Commit(const SavedGame& slot, const std::string& payload, const SavedGameDetails& details,
                        Done done) = 0;
    virtual void Read(const SavedGame& slot, Result<std::string> result) = 0;
    /// Why the last commit failed, where the service can tell; nothing if it did not fail or the service cannot tell.
    virtual std::error_code CommitFailure() const { return {}; }
};

}  // namespace platform
