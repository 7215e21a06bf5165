/*
 * Builds small screens and checks what the inspector reports about them: the buttons and texts a
 * player can reach, the button at a pixel, and faults. Later siblings lie on top, so the order in
 * which elements are added decides what covers what.
 */
#include "engine/ui/inspector.h"

#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

class Inspection : public UiTest {
protected:
    std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        for (const Ref<Button>& button : Inspector::Buttons(world)) names.push_back(button->name);
        return names;
    }
};

TEST_F(Inspection, ListsOnlyWhatIsShownAndReachable) {
    AddButton(canvas, "behind the modal");
    Object& window = AddElement(canvas, "Window");
    window.Add<Modal>();
    AddButton(window, "behind the panel");
    // Spans x from 100 to 200, while the panel added next ends at 150, so the right half stays
    // reachable. Being disabled does not take it off the list.
    AddButton(window, "half behind", {150, 0}).interactable = false;
    AddElement(window, "Panel", Place::Centred({300, 300})).Add<Image>().blocksTouches = true;
    AddButton(window, "on the panel").object().Add<Text>(TextStyle{.markup = true}, "<color=#ff0000>Buy</color>");
    AddButton(window, "hidden").object().Add<Text>(TextStyle{}, "Sell").object().Hide();

    EXPECT_THAT(ButtonNames(), ElementsAre("half behind", "on the panel"));
    EXPECT_THAT(Inspector::Texts(world), ElementsAre("Buy"));
    EXPECT_THAT(Inspector::Problems(world), IsEmpty());
    EXPECT_FALSE(Inspector::ButtonAt(world, Pixel({120, 0})));
    EXPECT_TRUE(Inspector::ButtonAt(world, Pixel({180, 0})));
}

TEST_F(Inspection, BringsAButtonThatIsScrolledAwayUnderTheFinger) {
    AddList(Axis::Vertical);
    // Lies where button "3" would be if the list did not clip it, so an overlap reported here
    // would be false.
    AddButton(canvas, "below the list", {0, -200});
    EXPECT_THAT(Inspector::Problems(world), IsEmpty());

    // The list was added first and its scrolled-away buttons count too, so index 9 is its last
    // button.
    const Ref<Button> last = Inspector::Buttons(world).at(9);
    Inspector::ScrollIntoView(*last);
    // Scrolling by the full 1000 - 300 = 700 lifts "9" from y -800 to -100.
    EXPECT_EQ(Inspector::PixelBox(*last), Box::Around(Pixel({0, -100}), kButtonSize));
    Tap({0, -100});
    EXPECT_THAT(TakeFired(), ElementsAre("9"));
}

TEST_F(Inspection, ReportsFaultsButNotNeighboursOrNestedButtons) {
    AddButton(AddButton(canvas, "card").object(), "nested");
    AddButton(canvas, "neighbour", {100, 0});
    // Spans 140 to 240 and overlaps the neighbour, 50 to 150, by 10. The card ends at 50, just
    // where the neighbour begins, and touching is no overlap.
    AddButton(canvas, "intruder", {190, 0});
    AddButton(canvas, "stray", {600, 0});
    AddElement(canvas, "Label").Add<Text>(TextStyle{}, "NULL");
    root().AddChild("Hero").Add<SpriteRenderer>(LoadSprite("nobody"));
    // Discards what the missing sprite logs, as the fixture fails a test that leaves errors
    // untaken.
    TakeErrors();

    EXPECT_THAT(Inspector::Problems(world),
                ElementsAre(ContainsRegex("NULL"), ContainsRegex("nobody.*missing"),
                            ContainsRegex("neighbour.*overlaps intruder"), ContainsRegex("stray.*off the screen")));
}

}  // namespace
}  // namespace engine
