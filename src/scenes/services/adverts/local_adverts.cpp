/*
 * Puts the adverts together in the order in which they need one another. The AdvertScreen comes
 * first, because both libraries and the display are built on that one screen. The display then
 * gets its two banners and its lists of looks while its persistent object is being created.
 */
#include "scenes/services/adverts/local_adverts.h"

#include "core/hub/singleton_base.h"
#include "platform/adverts/local/local_advert_library.h"
#include "platform/adverts/local/local_video_library.h"
#include "scenes/services/adverts/banners.h"
#include "scenes/services/adverts/full_screen_adverts.h"
#include "services/adverts/advert_display.h"

namespace game {

void InstallLocalAdverts() {
    platform::Device& device = platform::CurrentDevice();
    auto& screen = device.Install<platform::AdvertScreen>();
    device.Install<platform::LocalAdvertLibrary>(screen);
    device.Install<platform::LocalVideoLibrary>(screen);

    CreatePersistent("Adverts", [&screen](Object& adverts) {
        auto& display = adverts.Add<AdvertDisplay>(screen);
        display.standardBanner = AddStandardBanner(adverts);
        display.smartBanner = AddSmartBanner(adverts);
        display.interstitials = InterstitialLooks();
        display.videos = VideoLooks();
    });
}

}  // namespace game
