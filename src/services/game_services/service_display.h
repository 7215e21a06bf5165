#pragma once

#include "core/prelude.h"

namespace platform {
class LocalGameServices;
}

namespace game {

/// Keeps on screen what the local game services show. Each screen is built anew as its child, takes all input, holds
/// play, and is closed by the back key.
class ServiceDisplay : public Component {
public:
    Template achievements;
    Template leaderboards;
    Template savedGames;

    explicit ServiceDisplay(platform::LocalGameServices& services) : mServices(services) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ChangeScreen();
    const Template* CurrentLook() const;

    platform::LocalGameServices& mServices;
    Ref<Object> mScreen;
};

}  // namespace game
