/*
 * Moves the change on to its target once created, and redraws the notice about every 0.05 seconds
 * of real time, so a pause does not freeze it.
 */
#include "core/flow/loading_notice.h"

#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 0.05f;

}  // namespace

void PlayLoading::OnCreate() {
    Hub().loadingManager->LoadNextScene();
}

Routine LoadingNotice::Animate() {
    while (true) {
        co_await RealSeconds(kFrameSeconds);
        img->sprite = mImgChange ? img1 : img2;
        mImgChange = !mImgChange;
        loadingText->Set(fmt::format("loading {}%", Hub().loadingManager->GetLoadingPercent()));
    }
}

}  // namespace game
