/*
 * Drives a list of ten buttons, 1000 long in a view of 300, by touch, wheel and code, and checks
 * its offset and which buttons fired. The offset runs from 0 to the content's length minus 300, so
 * to 700 for the full list.
 */
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ScrollViews = UiTest;

TEST_F(ScrollViews, ADragCancelsThePressButATrembleDoesNot) {
    const ScrollView& view = AddList(Axis::Vertical);
    Step({Down()});
    Step({Up({0, 5})});
    // Button "1" lies at the centre, and a move of 5 is too small to count as a drag.
    EXPECT_THAT(TakeFired(), ElementsAre("1"));
    EXPECT_EQ(view.Offset(), 0);

    Step({Down()});
    Step({Hold({0, 40})});
    Step({Up({0, 40})});
    EXPECT_THAT(TakeFired(), IsEmpty());
    EXPECT_EQ(view.Offset(), 40);
}

TEST_F(ScrollViews, WhatIsScrolledOutOfViewTakesNoTouch) {
    // Button "3" of the list has its place here too and would lie on top, but the view ends at
    // 150.
    AddButton(canvas, "behind", {200, 0});
    AddList(Axis::Horizontal);
    Tap({200, 0});
    EXPECT_THAT(TakeFired(), ElementsAre("behind"));
}

TEST_F(ScrollViews, AFlickGlidesOnWhilePausedUntilATouchStopsIt) {
    Time::SetScale(0);
    const ScrollView& view = AddList(Axis::Horizontal);
    Step({Down()});
    for (const float x : {-20.f, -40.f, -60.f}) Step({Hold({x, 0})});
    Step({Up({-80, 0})});
    Frames(5);
    // The finger moved by 80, so the rest is the glide, which runs on although the time scale is
    // 0.
    EXPECT_GT(view.Offset(), 120);

    // This touch stops the glide, and must not press the button it lands on.
    Tap();
    const float stopped = view.Offset();
    Frames(30);
    EXPECT_EQ(view.Offset(), stopped);
    EXPECT_THAT(TakeFired(), IsEmpty());
}

TEST_F(ScrollViews, TheWheelScrollsWithinTheContentUnlessAModalIsShown) {
    const ScrollView& view = AddList(Axis::Vertical);
    const auto turn = [this](float notches) {
        world.Step({.seconds = kFrame, .wheel = notches, .pointer = Pixel({})});
    };
    turn(3);
    EXPECT_EQ(view.Offset(), 0);
    turn(-100);
    EXPECT_EQ(view.Offset(), 700);
    canvas.AddChild("Window").Add<Modal>();
    turn(3);
    EXPECT_EQ(view.Offset(), 700);
}

TEST_F(ScrollViews, ScrollToElementsJustAddedAndComeBackWhenTheContentShrinks) {
    ScrollView& view = AddList(Axis::Horizontal);
    Object& content = view.content->object();
    view.object().SetScale(0.f);
    // The new button has not been through a frame and the view has a scale of 0, yet the offset
    // must come out as 1100 - 300 = 800.
    view.Reveal(AddButton(content, "10").object());
    EXPECT_EQ(view.Offset(), 800);
    view.Reveal(content.Child(9));
    // Button "9" covers 900 to 1000 and the view shows 800 to 1100, so nothing has to move.
    EXPECT_EQ(view.Offset(), 800);
    view.ScrollToStart(content.Child(4));
    EXPECT_EQ(view.Offset(), 400);

    for (int i = 0; i < 7; ++i) content.Child(i).Hide();
    Frames(2);
    // Four buttons remain, 400 long, so the offset is drawn back to 400 - 300.
    EXPECT_EQ(view.Offset(), 100);
}

}  // namespace
}  // namespace engine
