/*
 * Changes scenes in two loads and maps the back key to actions. LoadScene stores the target in the
 * hub, saves and loads the loading scene; LoadNextScene, called from there, loads the stored
 * target. Nothing here clears mLoading, so a manager that has begun a load ignores further
 * LoadScene calls.
 */
#include "core/flow/loading_manager.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"
#include "engine/input/input.h"
#include "engine/world.h"

namespace game {
namespace {

/// A scene builds in a blink; without this the loading scene would only flash.
constexpr float kShortestLoad = 0.3f;

bool IsOpen(const Ref<Object>& popup) {
    return popup && popup->IsActive();
}

// The three flags are cleared first, so a choice left from an earlier run cannot stand beside the
// new one.
void ChooseBossKind(bool DataManager::*kind) {
    DataManager& hub = Hub();
    hub.bossBattleBagic = hub.bossBattleStage = hub.bossBattleDragon = false;
    hub.*kind = true;
}

}  // namespace

void LoadingManager::Init() {
    // Polling starts here or not at all, so both fields must be set before this call.
    if (!backBtnState.empty() || exitGame) Start(WatchBackKey());
}

void LoadingManager::LoadScene(const std::string& name) {
    if (IsChangingScene()) return;
    Hub().nextStage = name;
    Record().SaveAndLoad();
    mLoading = LoadSceneAsync(SceneName::Loading);
}

void LoadingManager::LoadNextScene() {
    if (loadingNotice) loadingNotice->Show();
    Hub().SetStageType(StageCurrent::Loading);
    // OnBackKey ignores the key while this flag is set, so a leftover would block it in the next
    // scene.
    Hub().isShowReward = false;
    mLoading = LoadSceneAsync(Hub().nextStage, kShortestLoad);
}

int LoadingManager::GetLoadingPercent() const {
    return mLoading ? ToInt32(mLoading->progress * 100) : 0;
}

void LoadingManager::GuildPvp() {
    Hub().guildPvp = true;
}

void LoadingManager::HardPrincess() {
    Hub().hardPrincess = true;
}

void LoadingManager::BossBattleStage() {
    ChooseBossKind(&DataManager::bossBattleStage);
}

void LoadingManager::BossBattleBagic() {
    ChooseBossKind(&DataManager::bossBattleBagic);
}

void LoadingManager::BossBattleDragon() {
    ChooseBossKind(&DataManager::bossBattleDragon);
}

Routine LoadingManager::WatchBackKey() {
    while (true) {
        co_await NextFrame();
        if (Input::BackPressed()) OnBackKey();
    }
}

void LoadingManager::OnBackKey() {
    Record().Save();
    if (exitGame) {
        World::Current().RequestQuit();
        return;
    }
    if (Hub().isShowReward || ServiceCalls::IsTutorialStepShowing()) return;

    // Both steps run before the test, so one press can close popups and also leave. StepBack is
    // the fallback when neither did anything.
    const bool closed = ClosePopups();
    const bool left = !ServiceCalls::HasTutorial() && LeaveByPopup();
    if (!closed && !left) StepBack();
}

bool LoadingManager::ClosePopups() {
    bool closed = false;
    for (const Ref<Object>& popup : ExceptionPopupExit) {
        if (!IsOpen(popup)) continue;
        popup->Hide();
        closed = true;
    }
    return closed;
}

bool LoadingManager::LeaveByPopup() {
    if (std::none_of(ExceptionPopup.begin(), ExceptionPopup.end(), IsOpen)) return false;
    LoadScene(backBtnState);
    return true;
}

void LoadingManager::StepBack() {
    if (optionWindow && Hub().optionWindow) {
        optionWindow->Hide();
    } else if (shopWindow && Hub().shopWindow) {
        shopWindow->Hide();
    } else if (exitPopup) {
        // A second press closes the popup again.
        exitPopup->SetActive(!exitPopup->IsActive());
    } else {
        LoadScene(backBtnState);
    }
}

}  // namespace game
