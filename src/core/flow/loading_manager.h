#pragma once

#include "core/prelude.h"
#include "engine/objects/scene.h"

namespace game {

/// Changes the scene by way of the loading scene, and answers the back key.
class LoadingManager : public Component {
public:
    /// The scene that the back key leads to. The key is ignored in a scene that sets neither this nor `exitGame`.
    std::string backBtnState;
    /// The back key quits at once.
    bool exitGame = false;
    Ref<Object> optionWindow;
    Ref<Object> shopWindow;
    Ref<Object> exitPopup;
    Ref<Object> loadingNotice;
    /// While one of these is open, the back key leads to `backBtnState`.
    std::vector<Ref<Object>> ExceptionPopup;
    /// The back key closes these.
    std::vector<Ref<Object>> ExceptionPopupExit;

    void Init();

    /// Saves the record and leaves for the loading scene. Ignored while a change is under way.
    void LoadScene(const std::string& name);
    /// Goes on from the loading scene to where the change leads.
    void LoadNextScene();
    bool IsChangingScene() const { return mLoading != nullptr; }
    int GetLoadingPercent() const;

    // These choose the kind of the mode that is loaded next.
    void GuildPvp();
    void HardPrincess();
    void BossBattleStage();
    void BossBattleBagic();
    void BossBattleDragon();

private:
    Routine WatchBackKey();
    void OnBackKey();
    /// Both are true if a popup was open.
    bool ClosePopups();
    bool LeaveByPopup();
    void StepBack();

    std::shared_ptr<const SceneLoad> mLoading;
};

}  // namespace game
