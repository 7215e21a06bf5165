/*
 * Gives platform tests a complete application that runs without a window and is stepped by hand,
 * at a fixed sixtieth of a second per frame.
 */
#pragma once

#include "platform/application.h"
#include "platform/files/folders.h"
#include "platform/files/temporary_folder.h"
#include "platform/headless/headless.h"
#include "platform/log_watch.h"

namespace platform {

/// An empty world on a device with the real assets and a fresh data folder.
class ApplicationTest : public testing::Test {
protected:
    explicit ApplicationTest(std::shared_ptr<Host> host = std::make_shared<Headless>(),
                             std::shared_ptr<Speaker> speaker = nullptr)
        : host(host),
          application({.assetFolder = FindAssetFolder("strawbane"),
                       .dataFolder = folder.Path(),
                       .host = host,
                       .speaker = speaker},
                      std::make_unique<engine::SeededOracle>(1, LocalTime)) {}

    Device& device() { return application.device(); }
    engine::Object& root() { return application.world().SceneRoot(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application.Step({1.f / 60, host->Size()});
    }

    // The order of the members matters. The application is built last, from the folder and the
    // host, and destroyed first, while both still exist and the log is still watched.
    LogWatch log;
    TemporaryFolder folder;
    std::shared_ptr<Host> host;
    Application application;
};

}  // namespace platform
