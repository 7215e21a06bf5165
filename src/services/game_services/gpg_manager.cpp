/*
 * Signs in to the game services and sends them achievements, scores and requests for screens.
 * These operations go through LoginIfAvailable, which stops them off the Google flavours, and
 * results come back through callbacks that write to the message box or the log. Logout,
 * ShowLoginMenu, GetUserInfo and LoadFriend use the service without that check.
 */
#include "services/game_services/gpg_manager.h"

#include "core/flavour.h"
#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "platform/settings.h"

namespace game {
namespace {

const char* Spelt(bool result) {
    return result ? "True" : "False";
}

bool IsTutorialFinished() {
    return Record().tutorialView == 1;
}

}  // namespace

std::string ServiceId(std::string_view name) {
    // The name becomes part of a settings key: abc is looked up as gameServices.abc.
    return platform::CurrentDevice().settings().GetString(fmt::format("gameServices.{}", name));
}

void GPGManager::Init() {
    if (!IsGoogle(Hub().storeType)) return;
    Service().Initialise({.savedGames = true, .debugLog = false});
    ReplaceMessage("gpg 초기화");
}

void GPGManager::Login() {
    if (!IsGoogle(Hub().storeType)) return;
    Service().SignIn(Guarded([this](bool succeeded) {
        ReplaceMessage(fmt::format("GPG ID: '{}', {}", Service().User().id, Spelt(succeeded)));
    }));
}

void GPGManager::Logout() {
    Service().SignOut();
}

void GPGManager::PostArchievement(const std::string& id, double num) {
    if (LoginIfAvailable()) Service().ReportProgress(id, num, ResultWriter("업적 등록 "));
}

void GPGManager::PostIncrementalArchievement(const std::string& id, double num) {
    if (LoginIfAvailable()) Service().ReportProgress(id, num, ResultWriter("단계 업적 등록 "));
}

void GPGManager::PostRankScore(const std::string& id, std::int64_t score) {
    if (LoginIfAvailable()) Service().ReportScore(id, score, ResultWriter("점수 등록 "));
}

void GPGManager::ShowArchievement() {
    // The sign-in comes first in the condition, so it is attempted even while the tutorial is
    // unfinished.
    if (LoginIfAvailable() && IsTutorialFinished()) Service().ShowAchievements();
}

void GPGManager::ShowLeaderboard() {
    if (!LoginIfAvailable() || !IsTutorialFinished()) return;
    // Each post signs in again by itself, and the leaderboards are asked for only after all three
    // scores have been handed over.
    PostRankScore(ServiceId(GPGSIds::leaderboard_best_force), Record().level);
    PostRankScore(ServiceId(GPGSIds::leaderboard_best_coin), Record().accGold);
    PostRankScore(ServiceId(GPGSIds::leaderboard_best_manastone), Record().accDerad);
    Service().ShowLeaderboards();
}

void GPGManager::ShowSpecificLeaderboard(const std::string& id) {
    if (LoginIfAvailable()) Service().ShowLeaderboard(id);
}

void GPGManager::ShowLoginMenu() {
    const bool signedIn = Service().IsSignedIn();
    if (loginButton) loginButton->SetActive(!signedIn);
    for (const Ref<Object>& button : {logoutButton, saveButton, loadButton}) {
        if (button) button->SetActive(signedIn);
    }
}

void GPGManager::GetUserInfo() {
    const platform::ServiceUser user = Service().User();
    ReplaceMessage("이름 : " + user.name);
    AppendMessage("id : " + user.id);
    // Ends a ShowFace left from an earlier call, so that two do not run side by side.
    Stop(&GPGManager::ShowFace);
    Start(&GPGManager::ShowFace);
}

void GPGManager::LoadFriend() {
    Service().LoadFriends(Guarded([this](const std::optional<std::vector<platform::ServiceUser>>& friends) {
        AppendMessage(fmt::format("Friends loaded OK: {}", Spelt(friends.has_value())));
        if (!friends) return;
        ClearLog();
        for (const platform::ServiceUser& user : *friends) {
            ReplaceMessage(messageBox ? messageBox->Get() + user.name : user.name);
        }
    }));
}

void GPGManager::ClearLog() {
    if (messageBox) messageBox->Set({});
}

platform::GameServices& GPGManager::Service() {
    return platform::CurrentDevice().Get<platform::GameServices>();
}

bool GPGManager::LoginIfAvailable() {
    Login();
    // The result tells the flavour, not whether the sign-in worked, so callers go on even if that
    // fails.
    return IsGoogle(Hub().storeType);
}

platform::GameServices::Done GPGManager::ResultWriter(std::string label) {
    // The label is moved into the callback, so it lasts as long as the callback does.
    return Guarded([this, label = std::move(label)](bool succeeded) { AppendMessage(label + Spelt(succeeded)); });
}

void GPGManager::ReplaceMessage(const std::string& message) {
    if (messageBox) {
        messageBox->Set(message);
    } else {
        Log::Info("{}", message);
    }
}

void GPGManager::AppendMessage(const std::string& message) {
    // Without a box there is no earlier text to extend, and the message alone goes to the log.
    ReplaceMessage(messageBox ? messageBox->Get() + '\n' + message : message);
}

Routine GPGManager::ShowFace() {
    while (face) {
        face->sprite = Service().User().picture;
        if (!face->sprite) break;
        co_await NextFrame();
    }
}

}  // namespace game
