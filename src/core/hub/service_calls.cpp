#include "core/hub/service_calls.h"

#include "core/hub/data_manager.h"
#include "services/console/debug_window.h"

namespace game::ServiceCalls {

void BindServices() {}

void PostAchievement(std::string_view /*name*/) {}

void ShowInterstitial() {}

bool HasTutorial() {
    return false;
}

bool IsTutorialStepShowing() {
    return false;
}

void BindConsole() {
    if (Hub().debugWindow) return;
    const Ref<DebugWindow> console = FindWithTag<DebugWindow>(Tag::DebugWindow);
    if (console && console->IsShown()) Hub().debugWindow = console;
}

bool WriteToConsole(const std::string& line) {
    const Ref<DebugWindow> console = Hub().debugWindow;
    if (!console || !console->IsShown()) return false;
    console->Write(line);
    return true;
}

void ClearConsole() {
    if (Hub().debugWindow) Hub().debugWindow->Clear();
}

}  // namespace game::ServiceCalls
