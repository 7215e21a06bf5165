/*
 * Does what a player does about an advert on the screen: waits for its button, then presses it or
 * lets the video run out. The waits are limited, so an advert that never comes fails the test
 * instead of hanging it.
 */
#include "support/adverts.h"

#include "platform/adverts/local/local_advert_library.h"
#include "platform/adverts/local/local_video_library.h"

namespace game {
namespace {

constexpr double kLongestLoad = 4;
constexpr double kLongestVideo = 6;

void PressWhenShown(Game& game, const std::string& button) {
    game.WaitForButton(button, kLongestLoad);
    game.Press(button);
}

}  // namespace

void WatchVideo(Game& game) {
    // Shows that the video has begun. Without this wait, hasEnded could hold at once, with no
    // advert on the screen yet.
    game.WaitForButton("Advert.Skip", kLongestLoad);
    const auto& screen = game.device().Get<platform::AdvertScreen>();
    const auto hasEnded = [&screen] { return !screen.Current(); };
    game.WaitUntil("the end of the video", hasEnded, kLongestVideo);
}

void SkipVideo(Game& game) {
    PressWhenShown(game, "Advert.Skip");
}

void CloseInterstitial(Game& game) {
    PressWhenShown(game, "Advert.Close");
}

platform::AdvertSupply& VideoSupply(Game& game) {
    return game.device().Get<platform::LocalVideoLibrary>().supply;
}

platform::AdvertSupply& AdvertSupply(Game& game) {
    return game.device().Get<platform::LocalAdvertLibrary>().supply;
}

}  // namespace game
