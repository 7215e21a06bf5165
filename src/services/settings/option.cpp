/*
 * Drives the settings window, with StorePanel choosing the panel and sound button to use. OnShow
 * marks the window as open and may hold the pause, and OnHide undoes both. A cloud button clears
 * old notices, shows the waiting one and hands the manager callbacks that end the wait and tell
 * the outcome.
 */
#include "services/settings/option.h"

#include "core/flavour.h"
#include "core/flow/pause.h"
#include "core/hub/data_manager.h"
#include "services/game_services/gpg_manager.h"
#include "services/settings/links.h"

namespace game {
namespace {

/// False if the store has none.
bool OpenReviewPage(StoreBuildType store) {
    // Google and Apple builds read the same entry. A store that is neither these nor onstore gets
    // false without a lookup.
    if (IsGoogle(store) || IsApple(store)) return OpenNamedLink("googleReview");
    return store == StoreBuildType::onstore && OpenNamedLink("onstoreReview");
}

}  // namespace

void Option::OnShow() {
    Hub().optionWindow = true;
    StorePanel().window->Show();
    if (Hub().gamePlaying) Pause::Hold(*this);
    PlaySound(SoundName::btnClick);
    ChangeSoundBtnImg();
    const bool saveFails = static_cast<bool>(Record().saveFailure);
    savingNote->SetActive(!saveFails);
    saveFailingNote->SetActive(saveFails);
}

void Option::OnHide() {
    Hub().optionWindow = false;
    loadingWait->Hide();
    HideOutcome();
    // Released without asking whether a run is in play, so a run that ends while the window is
    // open does not leave the pause held.
    Pause::Release(*this);
}

void Option::ButtonDown(OptionButtonType type) {
    if (!Hub().gamePlaying) return;
    const StoreBuildType store = Hub().storeType;
    switch (type) {
        case OptionButtonType::Sound:
            // Any value but 0 counts as muted and goes back to 0.
            Record().muteSound = Record().muteSound == 0 ? 1 : 0;
            ChangeSoundBtnImg();
            break;
        case OptionButtonType::FaceBook: TellOfLink(OpenNamedLink("socialPage")); break;
        case OptionButtonType::Review: TellOfLink(OpenReviewPage(store)); break;
        case OptionButtonType::GoogleCloudSave:
            // WaitForCloud is called only past the store test; elsewhere its waiting notice would
            // appear with no request to end it.
            if (IsGoogle(store)) Hub().gpgManager->SaveGame(WaitForCloud());
            break;
        case OptionButtonType::GoogleCloudLoad:
            if (IsGoogle(store)) Hub().gpgManager->LoadGameData(WaitForCloud());
            break;
    }
}

void Option::ChangeSoundBtnImg() {
    StorePanel().soundButton->sprite = Record().muteSound != 0 ? selectImg : bagicImg;
}

void Option::LoadingTextOff(bool able) {
    // With false, the waiting notice stays.
    if (able) loadingWait->Hide();
}

void Option::ShowLeaderboard() {
    Hub().gpgManager->ShowLeaderboard();
}

void Option::ShowArchievement() {
    Hub().gpgManager->ShowArchievement();
}

Option::Panel Option::StorePanel() const {
    const StoreBuildType store = Hub().storeType;
    if (IsGoogle(store)) return {googleWindow, googleSoundButton};
    if (IsApple(store)) return {appleWindow, appleSoundButton};
    if (store == StoreBuildType::onstore) return {onstoreWindow, onsStoreSoundButton};
    // Every store not matched above gets this panel, so there is always one to show.
    return {updWindow, udpSoundButton};
}

CloudCallback Option::WaitForCloud() {
    // The last outcome is cleared first, so that it is not taken for the answer to the new
    // request.
    HideOutcome();
    loadingWait->Show();
    return {loadingWait, Guarded([this](bool able) { LoadingTextOff(able); }),
            Guarded([this](CloudOutcome outcome) { Tell(outcome); })};
}

void Option::Tell(CloudOutcome outcome) {
    // The notices must stand in the order of CloudOutcome; at() throws if the list is too short
    // for the outcome.
    outcomeNotices.at(Index(outcome))->Show();
    if (outcome == CloudOutcome::Saved) PlaySound(SoundName::btnSuccess);
}

void Option::TellOfLink(bool opened) {
    HideOutcome();
    // A link that opens needs no notice, so success only clears the old ones.
    noLinkNotice->SetActive(!opened);
}

void Option::HideOutcome() {
    // Clears link and cloud notices together, so the answer to one button does not linger beside
    // that of another.
    noLinkNotice->Hide();
    for (const Ref<Object>& notice : outcomeNotices) notice->Hide();
}

}  // namespace game
