#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <random>
#include <thread>

#include "engine/resources/resources.h"
#include "platform/application.h"
#include "platform/files/folders.h"
#include "platform/sound/openal_speaker.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"
#include "platform/window/window_size.h"
#include "scenes/game.h"

namespace {

constexpr const char* kTitle = "Strawbane";
constexpr const char* kFolderName = "strawbane";
constexpr const char* kIcon = "pictures/story/icon.png";

struct Flags {
    std::string dataFolder;
    std::string size = "1280x720";
    std::string settingsFile;
};

/// Throws if the game cannot start, or gives up.
void Play(const Flags& flags, const std::shared_ptr<platform::Window>& window) {
    const engine::Log::Subscription log = platform::PrintLog();
    platform::Application application(
        {.assetFolder = platform::FindAssetFolder(kFolderName),
         .dataFolder = flags.dataFolder.empty() ? platform::UserDataFolder(kFolderName) : flags.dataFolder,
         .settingsFile = flags.settingsFile,
         .host = window,
         .speaker = platform::OpenAlSpeaker::Open()},
        std::make_unique<engine::SeededOracle>(std::random_device()(), platform::LocalTime));

    // Opening the window takes longest, most of it in loading the graphics driver, so the first scene is built and the
    // pictures of its first frame decoded meanwhile; but only once there is a display, since the scene saves the
    // record. The scene takes the shape that the window was asked for, which is what an opened window has.
    window->Connect();
    std::exception_ptr failure;
    platform::ReadAhead pictures;
    std::thread building([&application, &failure, &pictures] {
        try {
            game::Launch(application.world(), {});
            engine::DrawList first;
            application.world().Draw(first);
            pictures = platform::ReadAheadFor(first);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    try {
        window->Open();
    } catch (...) {
        building.join();
        throw;
    }
    building.join();
    if (failure) std::rethrow_exception(failure);
    window->Adopt(std::move(pictures));
    window->SetIcon(application.world().resources().PathOf(kIcon));
    application.world().screen().Resize(window->Size());
    platform::RunFrames(application, *window);
    application.Quit();
    if (const auto& reason = application.device().AbortReason()) throw std::runtime_error(*reason);
}

}  // namespace

int main(int argc, char** argv) {
    platform::LetFailedWritesFail();
    CLI::App command("Strawbane, an idle role-playing game.", kFolderName);
    std::shared_ptr<platform::Window> window;
    try {
        Flags flags;
        command.add_option("--data-dir", flags.dataFolder, "Where the player's files live")->type_name("DIR");
        command.add_option("--size", flags.size, "The window's first size")->type_name("WxH")->capture_default_str();
        command.add_option("--settings", flags.settingsFile, "JSON to lay over the settings")->type_name("FILE");
        command.parse(argc, argv);
        window = std::make_shared<platform::Window>(kTitle, platform::ParseWindowSize(flags.size));
        Play(flags, window);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << kFolderName << ": " << failure.what() << '\n';
        // A game started from the desktop has no terminal to be seen.
        if (window) window->Tell(failure.what());
        return EXIT_FAILURE;
    }
}
