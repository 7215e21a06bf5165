#include "services/tutorial/tip_popup.h"

#include "core/hub/data_manager.h"
#include "texts/tips.h"

namespace game {
namespace {

constexpr int kTipCount = 16;
constexpr float kRestSeconds = 12;
constexpr float kScrollSeconds = 12;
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
    while (!IsOfferDue()) {
        text.SetLocalPosition(text.LocalPosition() - Vec3(kUnitsPerSecond * Time::Delta(), 0, 0));
        co_await NextFrame();
    }
    Cancel(&TipPopup::StopRunning);
    StopRunning();
}

void TipPopup::StopRunning() {
    tipText->object().SetLocalPosition(mPos);
    object().Hide();
}

}  // namespace game
