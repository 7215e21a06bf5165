/*
 * Reaches the service managers through the references that the hub holds. BindServices fills the
 * advert, video and game-service references, and BindConsole the log console's. The other calls
 * read those references, or the hub's player, and do nothing or return false where one is empty,
 * so binding has to come before a post, an advert or a console line can have an effect.
 */
#include "core/hub/service_calls.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "services/adverts/admob_manager.h"
#include "services/adverts/video_ads_manager.h"
#include "services/console/debug_window.h"
#include "services/game_services/gpg_manager.h"
#include "services/tutorial/tutorial_controllor.h"

namespace game::ServiceCalls {
namespace {

/// In per cent.
constexpr double kUnlocked = 100;

template <class Service>
void BindOnce(Ref<Service>& service) {
    // A filled reference is left alone, so calling BindServices again does not repeat Init.
    if (service) return;
    service = Service::Instance();
    service->Init();
}

}  // namespace

void BindServices() {
    BindOnce(Hub().admobManager);
    BindOnce(Hub().videoAdsManager);
    BindOnce(Hub().gpgManager);
}

void PostAchievement(std::string_view name) {
    if (Hub().gpgManager) Hub().gpgManager->PostArchievement(ServiceId(name), kUnlocked);
}

void ShowInterstitial() {
    if (Hub().admobManager) Hub().admobManager->ShowInterstitialAds();
}

bool HasTutorial() {
    return Hub().player && Hub().player->tutorialControllor;
}

bool IsTutorialStepShowing() {
    return HasTutorial() && Hub().player->tutorialControllor->onTutolial;
}

void BindConsole() {
    if (Hub().debugWindow) return;
    const Ref<DebugWindow> console = FindWithTag<DebugWindow>(Tag::DebugWindow);
    if (console && console->IsShown()) Hub().debugWindow = console;
}

bool WriteToConsole(const std::string& line) {
    const Ref<DebugWindow> console = Hub().debugWindow;
    // Asked again for each line, as the console may have been hidden since it was bound.
    if (!console || !console->IsShown()) return false;
    console->Write(line);
    return true;
}

void ClearConsole() {
    if (Hub().debugWindow) Hub().debugWindow->Clear();
}

}  // namespace game::ServiceCalls
