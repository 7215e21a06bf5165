/*
 * Checks the Game driver on two small scenes built for the purpose and on restarts of a whole
 * game. The fixtures open their scene in the constructor; the tests then act through Game's own
 * calls or through playtest::Answer, which takes actions as lines of text, and read what the
 * scene's objects noted. The last tests compare what the record and the data folder hold before
 * and after a game ends or refuses to start.
 */
#include <filesystem>

#include "engine/draw/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "platform/device.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/keyboard/keyboard.h"
#include "playtest/protocol.h"
#include "support/game.h"

namespace game {
namespace {

using namespace testing;

/// Notes the frame of every touch that begins.
class TouchLog : public Component {
public:
    int frame = 0;
    std::vector<int> touches;

private:
    void OnUpdate() override {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) touches.push_back(frame);
        }
        // Counted after the touches are noted, so the first update is frame 0 and the count equals
        // the updates so far.
        ++frame;
    }
};

/// A scene of its own: a button in the middle, where attacks would fall, and a list with more rows than it shows.
class DriverTest : public Test {
protected:
    DriverTest() {
        game.world().AddScene("Bench", [this](Object& root) { Build(root); });
        game.world().OpenScene("Bench");
    }

    std::vector<std::string> pressed;
    engine::Ref<TouchLog> log;
    engine::Ref<ScrollView> list;
    // Declared last so that it is destroyed first: its buttons' callbacks write to pressed, which
    // has to outlive them.
    Game game = Veteran();

private:
    void Build(Object& root) {
        log = root.Add<TouchLog>();
        Object& canvas = AddCanvas(root, "Canvas");
        AddButton(canvas, "Middle", Place::Centred({300, 200}));
        list = AddScrollView(canvas, "List", Place::At(Anchor::Top, {}, {400, 100}), Axis::Horizontal);
        list->content->object().Add<RowLayout>().fitsContent = true;
        for (int row = 0; row < 10; ++row) AddButton(list->content->object(), "Row", Place::Centred({200, 100}));
    }

    void AddButton(Object& parent, const std::string& name, const Place& place) {
        // The count is taken before the button joins its parent, so the rows note Row0 to Row9
        // while all of them answer to the name Row.
        const std::string note = name + std::to_string(parent.ChildCount());
        Button& button = AddElement(parent, name, place).Add<Button>();
        button.name = name;
        button.onClick = [this, note] { pressed.push_back(note); };
    }
};

TEST_F(DriverTest, AttacksAreEvenlySpacedAndMissTheButtons) {
    game.Attack(3, 8, 2);
    // At 60 frames a second, eight attacks a second are 7.5 frames apart: 0, 7.5 and 15 round to
    // 0, 8 and 15, each with two touches. The third attack's time is up at 22.5, so at frame 23.
    EXPECT_THAT(log->touches, ElementsAre(0, 0, 8, 8, 15, 15));
    EXPECT_EQ(log->frame, 23);
    game.Attack(30, 1000);
    // A rate of 1000 is more than the frames allow, and thirty attacks then take 60 frames, two
    // for each.
    EXPECT_EQ(log->frame, 23 + 60);
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(DriverTest, ADragScrollsAndAPressScrollsToItsButton) {
    game.Drag({800, 50}, {500, 50});
    EXPECT_GT(list->Offset(), 200);
    // The number counts buttons of one name from 0, and none means the first. Ten rows of 200 do
    // not fit a list 400 wide, so the last and the first are never in view together and the list
    // has to scroll between these presses.
    game.Press("Row", 9);
    game.Press("Row");
    EXPECT_THAT(pressed, ElementsAre("Row9", "Row0"));
    EXPECT_THAT(playtest::Answer(game, "press Row 10"), HasSubstr("10 of that name"));
    EXPECT_THAT(playtest::Answer(game, "press Buy"), HasSubstr("there are: Middle, Row"));
    // The middle of the canvas is at 640, 360, so a button of 300 by 200 starts at 640 - 150 = 490
    // and 360 - 100 = 260.
    EXPECT_THAT(playtest::Answer(game, "state"),
                HasSubstr(R"({"name":"Middle","enabled":true,"rect":[490,260,300,200]})"));
}

TEST_F(DriverTest, TypingReplacesTheTextOfTheEntryThatCoversTheGame) {
    const auto entry = game.device().keyboard().Open("old");
    EXPECT_FALSE(game.HasButton("Middle"));
    // Only one space parts the command from its text; the second belongs to the text and has to
    // arrive.
    playtest::Answer(game, "type  용사 1");
    EXPECT_THAT(*entry, FieldsAre(" 용사 1", true));
    EXPECT_TRUE(game.HasButton("Middle"));
}

TEST_F(DriverTest, NoTimePassesWhileSuspendedAndTheGameCanQuitInTheMiddleOfAWait) {
    // Counted in game time: if the suspended wait of 5 seconds ran the scene, the quit would come
    // then, and not one second into the later wait.
    log->After(1, [this] { game.world().RequestQuit(); });
    game.Suspend();
    game.Wait(5);
    game.Resume();
    EXPECT_EQ(log->frame, 0);
    EXPECT_EQ(playtest::Answer(game, "wait 5"), R"({"ok":true,"quit":true})");
    EXPECT_NEAR(log->frame, 60, 1);
}

TEST_F(DriverTest, LoggedErrorsAreProblemsUntilTaken) {
    Log::Error("Broken");
    EXPECT_THAT(game.Problems(), ElementsAre("Broken"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Broken"));
}

/// Buttons of 240 by 60 in a column, each with a caption that says what is wrong with it, if anything.
class Captions : public Test {
protected:
    Captions() {
        game.world().AddScene("Captions", [this](Object& root) { canvas = &AddCanvas(root, "Canvas"); });
        game.world().OpenScene("Captions");
    }

    Object& AddCaptioned(const std::string& name, const Place& caption, std::string text) {
        Object& button =
            AddElement(*canvas, name, Place::At(Anchor::Top, {0, -20 - 70.f * canvas->ChildCount()}, kSize));
        button.Add<Button>().name = name;
        AddElement(button, "Label", caption).Add<Text>(TextStyle{.size = 30, .minScale = 0.3f}, std::move(text));
        return button;
    }

    static void AddIcon(Object& button, const Place& place) {
        AddElement(button, "Icon", place).Add<Image>(LoadSprite("icons/gold"));
    }

    static constexpr Vec2 kSize{240, 60};
    static constexpr float kIcon = 40;
    Object* canvas = nullptr;
    Game game = Veteran();
};

TEST_F(Captions, ProblemsNameOnlyThoseThatTouchTheButtonsSideOrAnIconBesideThem) {
    // The icon ends at 50 and the caption starts at 60, which leaves 10 and passes the limit of 8.
    // In Hugging the caption starts at 52 and leaves 2.
    AddIcon(AddCaptioned("Roomy", Place::Fill({.left = 10 + kIcon + 10, .right = 10}), "Buy"),
            Place::At(Anchor::Left, {10, 0}, Vec2(kIcon)));
    AddCaptioned("Wall to wall", Place::Fill({.left = 3, .right = 3}), "A very long caption for this");
    AddIcon(AddCaptioned("Hugging", Place::Fill({.left = 10 + kIcon + 2, .right = 10}), "Achievements galore"),
            Place::At(Anchor::Left, {10, 0}, Vec2(kIcon)));
    // Neither an icon above the caption nor a count that stands out of the button's corner is a fault.
    AddIcon(AddCaptioned("Menu", Place::BottomStrip(0, 22, 10), "Quests"), Place::At(Anchor::Top, {}, Vec2(kIcon)));
    AddCaptioned("Corner", Place::At(Anchor::BottomRight, {14, 0}, {40, 30}), "99");
    // Nor is an icon under a panel that holds the caption, as a countdown over a mode's icon.
    Object& shaded =
        AddElement(*canvas, "Shaded", Place::At(Anchor::Top, {0, -20 - 70.f * canvas->ChildCount()}, kSize));
    shaded.Add<Button>().name = "Shaded";
    AddIcon(shaded, Place::Centred(Vec2(kIcon)));
    Object& shade = AddElement(shaded, "Shade", Place::Fill());
    shade.Add<Image>(LoadSprite("ui/tile"));
    AddElement(shade, "Label", Place::Fill({.left = 10, .right = 10})).Add<Text>(TextStyle{.size = 30}, "19:59");
    game.Frames(1);

    EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr("nearer than 8 to the side of Wall to wall"),
                                             HasSubstr("nearer than 8 to the icon \"icons/gold\" of Hugging")));
}

TEST(Driver, ARestartSavesButAKillDoesNot) {
    Game game = Veteran();
    game.Record().accDerad = 1;
    game.Restart();
    // In memory this makes 11, but only the 1 was saved by Restart, and the kill drops the rest.
    game.Record().accDerad += 10;
    game.KillAndRestart();
    EXPECT_EQ(game.Record().accDerad, 1);
}

TEST(Driver, AStartOnARecordThatCannotBeReadStopsWithTheFilesAsTheyWere) {
    const struct {
        const char* denied;
        const char* named;
        bool damagedRecord;
    } cases[] = {{"", "preferences.json", false},
                 {"device-id", "device-id", false},
                 // Recovering the record would write, and the start is to stop with every file as it was.
                 {"device-id", "device-id", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.named) + (test.damagedRecord ? ", with the record damaged" : ""));
        const platform::TemporaryFolder folder;
        // The temporary game ends with this statement, which leaves a saved record and a device id
        // in the folder.
        const std::string id = Veteran({.set = {{"gold", 12345}}, .dataFolder = folder.Path()}).device().Id();
        if (test.damagedRecord) {
            const std::string record = folder.PathOf("preferences.json");
            ASSERT_FALSE(platform::WriteFileSafely(record, platform::ReadFile(record)->substr(0, 100)));
        }
        // Keyed by file name, so the comparison shows files that were added or removed as well as
        // those whose text changed.
        const auto contents = [&folder] {
            std::map<std::string, std::optional<std::string>> files;
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                files[entry.path().filename()] = platform::ReadFile(entry.path());
            }
            return files;
        };
        const auto before = contents();
        {
            // Has to go out of scope before contents is called again and the next game starts,
            // since both read the denied files.
            platform::FileFaults faults;
            faults.Deny(*test.denied ? folder.PathOf(test.denied) : folder.Path());
            EXPECT_THAT([&folder] { Game({.dataFolder = folder.Path()}); },
                        ThrowsMessage<std::runtime_error>(HasSubstr(folder.PathOf(test.named) + " cannot be read")));
        }
        EXPECT_EQ(contents(), before);
        Game game({.dataFolder = folder.Path()});
        // Holds for the damaged record too: once the files can be read again, the start recovers
        // the gold.
        EXPECT_EQ(game.Record().gold, 12345);
        EXPECT_EQ(game.device().Id(), id);
    }
}

}  // namespace
}  // namespace game
