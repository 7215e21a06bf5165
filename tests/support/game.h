#pragma once

#include <gmock/gmock.h>

#include "core/hub/data_manager.h"
#include "engine/world.h"
#include "playtest/driver.h"

namespace game {

/// The real game, for a test to play: the driver's commands, and what a story needs besides. One exists at a time.
/// It starts in a fresh data folder, on a fixed day unless given another. An error that the game logs fails the test
/// unless it is taken with TakeErrors; so does anything that cannot be done, with the reason.
///
///     Game game = Veteran({.set = {{"gold", 5000}}});
///     game.Press("Store.SetStore(1)");
///     EXPECT_TRUE(game.Shows("5,000"));
class Game : public playtest::Driver {
public:
    /// As the program starts, with the logo unless the options skip it.
    explicit Game(playtest::Options options = {});
    Game(Game&&) noexcept = default;
    ~Game();

    /// The live record.
    SavePlayerNewData& Record() const { return game::Record(); }

    /// Runs frames until a condition holds; throws, naming `what`, if that takes more than `seconds`.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds = kPatience);
    /// Until that scene runs and no other is loading.
    void WaitForScene(const std::string& name, double seconds = kPatience);
    void WaitForButton(const std::string& name, double seconds = kPatience);
    /// Taps, about ten times a second, until a condition holds.
    void AttackUntil(const std::string& what, const std::function<bool()>& condition, double seconds = kPatience);

    /// Whether any shown label contains a text.
    bool Shows(std::string_view text) const;
    bool HasButton(const std::string& name) const;
    /// Throws if no such button is listed.
    bool IsEnabled(const std::string& name, int index = 0) const;
    /// How often the clip of that name has been started since the game was.
    int TimesPlayed(std::string_view sound) const;

    /// The shown components of a class, in tree order.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const Object* root : world().Roots()) {
            for (const Ref<T>& component : root->FindAllInChildren<T>()) found.push_back(component);
        }
        return found;
    }
    /// The first of those; empty if there is none.
    template <class T>
    Ref<T> Find() const {
        const std::vector<Ref<T>> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    /// In the game's seconds.
    static constexpr double kPatience = 120;

    void Repeat(const std::function<void()>& step, double stepSeconds, const std::string& what,
                const std::function<bool()>& condition, double seconds);
};

/// A first start, past the logo.
Game Newcomer(playtest::Options options = {});
/// A player on the main stage who has been through the story and the tutorial, and has nothing else but what is set.
Game Veteran(playtest::Options options = {});

}  // namespace game
