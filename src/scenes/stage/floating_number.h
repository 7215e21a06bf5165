#pragma once

#include "core/prelude.h"
#include "engine/ui/rect.h"

namespace game {

/// The places that numbers of one kind spread out to, so that many hits a second can still be read.
class NumberSlots {
public:
    /// With `exclusive`, a number that finds no free place removes the one whose place it takes.
    NumberSlots(std::vector<Vec2> places, bool exclusive)
        : mPlaces(std::move(places)), mHolders(mPlaces.size()), mExclusive(exclusive) {}

    /// The first place that is free, or else the next in turn.
    Vec2 Take(Object& number);
    /// The height of the highest place, and how far across the places reach.
    float Highest() const;
    float Leftmost() const;
    float Rightmost() const;

private:
    std::vector<Vec2> mPlaces;
    std::vector<Ref<Object>> mHolders;
    bool mExclusive;
    std::size_t mTurn = 0;
};

/// Springs a card out to its slot, lets it drift up and fade, and then removes its own object. Where the highest place
/// would carry a number into the top bar, every place is lowered, so that each fades out below the bar; and where the
/// places at one end would carry it past a side of the screen, every place is moved in from that side.
class FloatingNumber : public Component {
public:
    FloatingNumber(Object& card, std::shared_ptr<NumberSlots> slots) : mCard(card), mSlots(std::move(slots)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Pose(float age) const;
    /// How far out from the kind's first point the card stands at an age, as a share of its place.
    static float Reach(float age);
    void KeepInView();
    Box CardBox() const;

    Ref<Object> mCard;
    /// The card's outline, looked for once: it is measured several times a frame.
    Ref<Rect> mCardRect;
    std::shared_ptr<NumberSlots> mSlots;
    /// The place that it took, and where it goes after lowering, before it is moved in from a side.
    Vec2 mHome{};
    Vec2 mSlot{};
    float mAge = 0;
};

}  // namespace game
