#pragma once

#include "core/prelude.h"

namespace game {

enum class CloudOutcome;
struct CloudCallback;

enum class OptionButtonType { Sound, FaceBook, Review, GoogleCloudSave, GoogleCloudLoad };

/// The settings window. It shows the panel of the build's store, and pauses a run that is in play.
class Option : public Component {
public:
    /// The sound button's picture while sound is on, and while it is muted.
    Sprite bagicImg;
    Sprite selectImg;

    Ref<Object> googleWindow;
    Ref<Image> googleSoundButton;
    Ref<Object> onstoreWindow;
    Ref<Image> onsStoreSoundButton;
    Ref<Object> appleWindow;
    Ref<Image> appleSoundButton;
    Ref<Object> updWindow;
    Ref<Image> udpSoundButton;

    Ref<Object> loadingWait;
    /// Says that the adventure is saved as one plays; the other takes its place while the last save could not be
    /// written.
    Ref<Object> savingNote;
    Ref<Object> saveFailingNote;
    /// By CloudOutcome: what tells the player how the last cloud request ended.
    std::vector<Ref<Object>> outcomeNotices;
    /// Answers a link button that has no address.
    Ref<Object> noLinkNotice;

    /// Ignored unless a run is in play.
    void ButtonDown(OptionButtonType type);
    void ChangeSoundBtnImg();
    void LoadingTextOff(bool able);
    void ShowLeaderboard();
    void ShowArchievement();

private:
    struct Panel {
        Ref<Object> window;
        Ref<Image> soundButton;
    };

    void OnShow() override;
    void OnHide() override;

    Panel StorePanel() const;
    /// Shows the waiting notice, until the request that is given the result calls back.
    CloudCallback WaitForCloud();
    void Tell(CloudOutcome outcome);
    void TellOfLink(bool opened);
    void HideOutcome();
};

}  // namespace game
