#include "services/tutorial/tip_popup.h"

#include "core/hub/data_manager.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "texts/tips.h"

namespace game {
namespace {

constexpr int kTipCount = 16;
constexpr float kRestSeconds = 12;
constexpr float kScrollSeconds = 12;
/// Where the tip cannot be measured.
constexpr float kUnitsPerSecond = 100;
constexpr float kQuietSecondsBeforeOffer = 5;

bool IsOfferDue() {
    return Record().eventPdTime >= 0 && Record().eventPdTime <= kQuietSecondsBeforeOffer;
}

}  // namespace

void TipPopup::OnCreate() {
    mPos = tipText->object().LocalPosition();
    object().Hide();
}

void TipPopup::Rest() {
    After(kRestSeconds, &TipPopup::StartTip);
}

void TipPopup::StartTip() {
    if (IsOfferDue()) return Rest();
    object().Show();
    tipText->Set(Word(TextId::TipFirst + Random::Range(0, kTipCount)));
    Start(MoveTip());
}

Routine TipPopup::MoveTip() {
    After(kScrollSeconds, &TipPopup::StopRunning);
    Object& text = tipText->object();
    const float pace = Pace();
    while (!IsOfferDue()) {
        text.SetLocalPosition(text.LocalPosition() - Vec3(pace * Time::Delta(), 0, 0));
        co_await NextFrame();
    }
    Cancel(&TipPopup::StopRunning);
    StopRunning();
}

// A short tip goes slower than a long one: each has the same time to be read.
float TipPopup::Pace() {
    const std::optional<Box> lines = tipText->LinesBox();
    const Object* opening = tipText->object().parent();
    const Ref<Rect> bar = opening ? opening->Find<Rect>() : nullptr;
    if (!lines || !bar) return kUnitsPerSecond;
    const Box text = tipText->object().WorldPose().ToWorld(*lines);
    const Box room = bar->WorldBox();
    // Its middle goes to the mirror of where it starts, across the middle of the opening.
    const float way = 2 * (text.Centre().x - room.Centre().x) / opening->WorldPose().xAxis.x;
    return way > 0 ? way / kScrollSeconds : kUnitsPerSecond;
}

void TipPopup::StopRunning() {
    tipText->object().SetLocalPosition(mPos);
    object().Hide();
}

}  // namespace game
