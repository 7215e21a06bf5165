#pragma once

#include "core/hub/singleton_base.h"

namespace game {

/// Starts the hub before anything else in its scene, and saves the record when the scene or the application is left.
class WorldSetting : public SingletonBase<WorldSetting> {
public:
    int GameFrame = 60;

    WorldSetting();

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace game
