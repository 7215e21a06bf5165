#include "scenes/stage/floating_number.h"

#include <algorithm>

#include "scenes/kit/field.h"

namespace game {
namespace {

constexpr float kSpringSeconds = 0.16f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kLifeSeconds = 0.7f;
constexpr float kDriftSpeed = 0.25f;
constexpr float kStartScale = 0.4f;
/// It starts this much of the way out, so that it hardly crosses the others.
constexpr float kHeadStart = 0.7f;

}  // namespace

Vec2 NumberSlots::Take(Object& number) {
    const auto free = std::find(mHolders.begin(), mHolders.end(), nullptr);
    const auto slot = free != mHolders.end() ? static_cast<std::size_t>(free - mHolders.begin()) : mTurn;
    mTurn = (slot + 1) % mHolders.size();
    if (mExclusive && mHolders[slot]) mHolders[slot]->Destroy();
    mHolders[slot] = number;
    return mPlaces[slot];
}

float NumberSlots::Highest() const {
    return std::max_element(mPlaces.begin(), mPlaces.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; })->y;
}

float NumberSlots::Leftmost() const {
    return std::min_element(mPlaces.begin(), mPlaces.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; })->x;
}

float NumberSlots::Rightmost() const {
    return std::max_element(mPlaces.begin(), mPlaces.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; })->x;
}

void FloatingNumber::OnCreate() {
    mCardRect = mCard->Find<Rect>();
    mHome = mSlots->Take(object());
    KeepInView();
}

// Again at every frame, since whoever shows a number may still scale it. All the numbers of a kind are lowered alike,
// by as much as the highest place needs, and moved in alike, by as much as the place furthest out needs, so that they
// still keep out of each other's way.
void FloatingNumber::KeepInView() {
    // A number is highest at the end of its drift.
    mSlot = {mHome.x, mSlots->Highest()};
    Pose(kLifeSeconds);
    const float above = CardBox().max.y - TopBarFloor();
    const float lowered = mHome.y - std::max(above, 0.f) / object().WorldPose().yAxis.y;

    mSlot = {mHome.x, lowered};
    Pose(mAge);
    // The places all spread out from one point as the number springs, so the card at the place furthest out lies as
    // far beside this one as its place does, times the spring's reach at this age.
    const Box card = CardBox();
    const float reach = Reach(mAge) * object().WorldPose().xAxis.x;
    const float pastRight = card.max.x + (mSlots->Rightmost() - mHome.x) * reach - ScreenSide();
    const float pastLeft = -ScreenSide() - card.min.x - (mSlots->Leftmost() - mHome.x) * reach;
    if (pastRight > 0) {
        mCard->Move({-pastRight, 0, 0});
    } else if (pastLeft > 0) {
        mCard->Move({pastLeft, 0, 0});
    }
}

Box FloatingNumber::CardBox() const {
    return mCardRect->WorldBox();
}

void FloatingNumber::OnUpdate() {
    mAge += Time::Delta();
    if (mAge >= kLifeSeconds) return object().Destroy();
    KeepInView();
}

float FloatingNumber::Reach(float age) {
    return Lerp(kHeadStart, 1.f, Eased(Ease::OutBack, age / kSpringSeconds));
}

void FloatingNumber::Pose(float age) const {
    const float sprung = Eased(Ease::OutBack, age / kSpringSeconds);
    mCard->SetLocalPosition({mSlot * Reach(age) + Vec2(0, kDriftSpeed * age), 0});
    mCard->SetScale(Lerp(kStartScale, 1.f, sprung) / kPictureUnitsPerWorldUnit);
    mCard->opacity = Clamp01((kLifeSeconds - age) / kFadeSeconds);
}

}  // namespace game
