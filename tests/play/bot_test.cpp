/*
 * Lets a bot::Player play whole games one second at a time and reads the record afterwards to see
 * how far it came. Each loop also stops at a limit on the player's clock, so a bot that is stuck
 * fails a check.
 */
#include "bot/player.h"
#include "core/names.h"
#include "support/game.h"

namespace game {
namespace {

TEST(Bot, FollowsTheTutorialByTouchAndThenBuysByItself) {
    Game game;
    bot::Player player(game);
    int purchases = 0;
    player.onPurchase = [&purchases] { ++purchases; };
    while (Record().tutorialView == 0 && player.Clock() < 900) player.PlaySecond();
    ASSERT_EQ(Record().tutorialView, 1) << "stuck at step " << Record().tutorialViewCount;
    EXPECT_EQ(Record().bossBattlePWinNum, 1);
    EXPECT_EQ(Record().mountWeapon, 1);

    // The loop above may have bought things under the tutorial's lead, so only growth beyond these
    // two values, before the clock reaches 1200, counts as the bot's own buying.
    const int guided = purchases;
    const int weapon = Record().buyHeightWeapon;
    while (player.Clock() < 1200) player.PlaySecond();
    EXPECT_GT(purchases, guided);
    EXPECT_GT(Record().buyHeightWeapon, weapon);
}

TEST(Bot, NamesItselfForTheFirstDuelAndFightsItToTheEnd) {
    Game game = Veteran({.set = {{"rebirth", 1}, {"level", 7}}});
    bot::Player player(game);
    player.stopAtMode = "BtnPvp.ButtonDown";
    while (!player.HasStopped() && player.Clock() < 60) player.PlaySecond();
    ASSERT_TRUE(player.HasStopped());
    EXPECT_EQ(game.Scene(), SceneName::Main) << "it stops in front of the duel";

    const auto run = player.PlayMode("BtnPvp.ButtonDown", true, true);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->scene, SceneName::Duel);
    EXPECT_EQ(game.Scene(), SceneName::Main);
    EXPECT_EQ(Record().pvPWinNum + Record().pvPLoseNum, 1);
    EXPECT_EQ(Record().pvpIDPopupWindow, 1);
}

}  // namespace
}  // namespace game
