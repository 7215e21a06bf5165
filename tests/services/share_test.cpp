/*
 * Takes screenshots with the camera button and shares them, checking the files on the test device,
 * the messages to the player and the moments when no picture may be taken or kept.
 */
#include "platform/files/png.h"
#include "platform/share/share_sheet.h"
#include "support/game.h"

namespace game {
namespace {

using platform::ShareSheet;

constexpr const char* kCamera = "ScreenShoot.BtnDown";
constexpr const char* kShare = "ShareWindow.Share";

TEST(Screenshots, EachSharedPictureGetsAFileOfItsOwnAndThePlayerIsToldWhere) {
    Game game = Veteran({.size = {640, 360}});
    for (const char* name : {"2024-05-15-120000.png", "2024-05-15-120000-2.png"}) {
        game.Press(kCamera);
        game.Wait(0.5);
        // A second press while the first picture is pending must not bring the share button
        // forward or delay it: it appears within 0.8 seconds of the first press.
        game.Press(kCamera);
        EXPECT_FALSE(game.HasButton(kShare));
        game.Wait(0.3);
        game.Press(kShare);

        const std::string path = game.device().DataFolder() + "/screenshots/" + name;
        EXPECT_TRUE(game.Shows(path));
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
        // A missing file becomes empty text, which fails to decode and stops at the assertion.
        const auto picture = platform::DecodePng(platform::ReadFile(path).value_or(""));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 640);
        game.Back();
    }
}

TEST(Screenshots, APictureThatCannotBeWrittenIsReported) {
    Game game = Veteran({.size = {640, 360}});
    // A plain file now occupies the name of the screenshots folder, so no picture can be written
    // beneath it.
    ASSERT_FALSE(platform::WriteFileSafely(game.device().DataFolder() + "/screenshots", "in the way"));
    game.Press(kCamera);
    game.WaitForButton(kShare);
    game.Press(kShare);
    EXPECT_TRUE(game.Shows("could not be saved"));
    EXPECT_FALSE(game.Shows("Ready to share"));
}

TEST(Screenshots, NoneIsTakenBeforeTheTutorialEndsOrKeptPastItsScene) {
    Game game = Veteran({.size = {640, 360}});
    game.Frames(1);
    game.Record().tutorialView = 0;
    game.Press(kCamera);
    EXPECT_FALSE(FindWithTag(ShareSheet::kPictureHolder));

    game.Record().tutorialView = 1;
    game.Press(kCamera);
    game.WaitForButton(kShare);
    // Loading a scene discards the waiting picture, yet the camera must work again afterwards.
    LoadScene(SceneName::Main);
    game.Wait(2);
    EXPECT_FALSE(game.HasButton(kShare));
    game.Press(kCamera);
    game.WaitForButton(kShare, 1);
}

}  // namespace
}  // namespace game
