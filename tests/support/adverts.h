#pragma once

#include "platform/adverts/local/advert_slot.h"
#include "support/game.h"

// What a player does about adverts, once a button has asked for one.

namespace game {

/// Waits for the video to appear, and then to end by itself.
void WatchVideo(Game& game);
void SkipVideo(Game& game);
void CloseInterstitial(Game& game);

/// For making the library of videos slow, empty or failing. While it is empty, the other library stands in.
platform::AdvertSupply& VideoSupply(Game& game);
/// The same for the library of interstitials and stand-in videos.
platform::AdvertSupply& AdvertSupply(Game& game);

}  // namespace game
