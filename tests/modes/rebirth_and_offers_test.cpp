/*
 * Plays the game through its own buttons to test being reborn and taking the timed event offers. A
 * helper writes the state it needs straight into the player's record or the stage, lets the game
 * run on, presses, and the test then compares the record, the hub's flags and what is on screen.
 * Both halves rest on the same distinction between a video watched to its end and one broken off.
 * Waits matter throughout, since a changed record shows on screen only once the game has run on.
 */
#include <array>

#include "battle/player/player.h"
#include "battle/training/play_main.h"
#include "modes/entry/gated_mode_buttons.h"
#include "modes/events/event_pd.h"
#include "modes/rebirth/isang_mang.h"
#include "modes/rebirth/isang_mang_window.h"
#include "save/cloud_payload.h"
#include "support/adverts.h"
#include "support/boss_battle.h"
#include "support/training.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kRebirthButton = "Show(IsangMangWindow)";
constexpr const char* kConfirm = "IsangMangWindow.OpenIsangMang";
constexpr const char* kLeave = "IsangMang.backHomeBtn";
constexpr const char* kDoubleVideo = "IsangMang.RewardBtn";
constexpr const char* kKeepVideo = "IsangMang.RestoreItem";
constexpr const char* kTakeOffer = "EventPD.ButtonDown";

void PressAndWatch(Game& game, const std::string& button) {
    game.Press(button);
    WatchVideo(game);
}

/// Returns the Derad held just before.
std::int64_t BeReborn(Game& game) {
    SavePlayerNewData& record = game.Record();
    // The threshold is taken from the present count, so the helper also works for several rebirths
    // in one game.
    record.level = RebirthLevel(record.rebirth);
    // Any value but 0 would do: it lets the tests tell kept gear from gear that was taken.
    record.buyHeightWeapon = record.mountWeapon = record.buyHeightHelmet = 3;
    game.Wait(1.1);
    game.Press(kRebirthButton);
    // Read before the confirming press, so the caller's difference holds the whole payment whether
    // it is booked at once or on leaving.
    const std::int64_t derad = record.derad;
    game.Press(kConfirm);
    return derad;
}

// Measures from the middle of the reference width: 0 is centred, a negative result lies to the
// left.
float CentreOf(const Game& game, const std::string& name) {
    for (const playtest::ButtonState& button : game.Buttons()) {
        if (button.name == name) return button.box.Centre().x - Screen::kReferenceSize.x / 2;
    }
    throw std::runtime_error("There is no button " + name);
}

// By these values a rebirth asks for three levels more up to the third (10 + 3 * 3 = 19) and two
// more after it (19 + 2 = 21). The reward grows by 2500 from the sixth on, 3000 + 4 * 2500 =
// 13,000 at the tenth, and stays at 25,500 even for a count near the top of an int.
TEST(Rebirth, AsksForMoreAndPaysMoreAsItGoesOn) {
    EXPECT_THAT((std::array{RebirthLevel(0), RebirthLevel(1), RebirthLevel(3), RebirthLevel(4), RebirthLevel(6)}),
                ElementsAre(10, 13, 19, 21, 25));
    EXPECT_THAT((std::array{RebirthReward(1), RebirthReward(5), RebirthReward(6), RebirthReward(10), RebirthReward(15),
                            RebirthReward(2'000'000'000)}),
                ElementsAre(500, 500, 3000, 13'000, 25'500, 25'500));
}

TEST(Rebirth, WaitsForTheTutorialAndRefusesTooLowALevel) {
    Game game = Veteran({.set = {{"level", 9}}});
    game.Frames(1);
    game.Record().tutorialView = 0;
    game.Wait(2.5);
    EXPECT_FALSE(game.IsEnabled(kRebirthButton));
    game.Record().tutorialView = 1;
    game.Wait(1);

    game.Press(kRebirthButton);
    EXPECT_TRUE(game.Shows("Reach level 10 to be reborn."));
    EXPECT_TRUE(game.Shows("too low"));
    game.Press("Hide");
    // The window is still open after Hide, so its own button can be tried and must refuse as well.
    game.Press(kConfirm);
    EXPECT_TRUE(game.Shows("too low. Keep training!\nReach level 10"));
    EXPECT_EQ(game.Record().rebirth, 0);
    game.Back();
    EXPECT_TRUE(game.HasButton(kRebirthButton));
}

TEST(Rebirth, EachVideoDoesItsPartAndTheNextRebirthOffersBothAgain) {
    const struct {
        std::vector<const char*> videos;
        int derad;
        int weapon;
        // The remaining buttons share a centred row 300 apart with the leave button leftmost:
        // three put it at -300, two at -150, and alone it stands at 0.
        float leaveButtonX;
    } cases[] = {
        {{kDoubleVideo, kKeepVideo}, 1000, 3, 0},
        {{kKeepVideo, kDoubleVideo}, 1000, 3, 0},
        {{kDoubleVideo}, 1000, 0, -150},
        {{kKeepVideo}, 500, 3, -150},
        {{}, 500, 0, -300},
    };
    // All five cases run in one game, so each is the next rebirth. A sixth case would be paid 3000
    // instead of 500 and need other sums.
    Game game = Veteran();
    int rebirths = 0;
    for (const auto& one : cases) {
        SCOPED_TRACE(++rebirths);
        const std::int64_t before = BeReborn(game);
        EXPECT_EQ(game.Record().rebirth, rebirths);
        EXPECT_EQ(game.Record().level, 0);
        for (const char* video : one.videos) {
            PressAndWatch(game, video);
            EXPECT_FALSE(game.HasButton(video));
        }
        // The game stands still while the result is up, and leaving must set it going again.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(game.Shows(fmt::format("You receive {} Derad!", one.derad)));
        EXPECT_NEAR(CentreOf(game, kLeave), one.leaveButtonX, 1);
        EXPECT_THAT(game.Problems(), IsEmpty());

        game.Press(kLeave);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(game.Record().derad - before, one.derad);
        EXPECT_EQ(game.Record().buyHeightWeapon, one.weapon);
        EXPECT_EQ(game.Record().buyHeightHelmet, 3);
    }
}

TEST(Rebirth, TheWeaponFairyKeepsTheGearAndTheDuelLosesItsLock) {
    Game game = Veteran({.set = {{"weaponFairyBuy", true}}});
    const Ref<BtnPvp> duel = game.Find<BtnPvp>();
    EXPECT_TRUE(duel->lockimg->IsShown());
    const std::int64_t before = BeReborn(game);
    EXPECT_FALSE(duel->lockimg->IsShown());
    // With the fairy the gear is kept without a video, so two buttons are left, and the doubling
    // one takes the right-hand place at 150.
    EXPECT_FALSE(game.HasButton(kKeepVideo));
    EXPECT_NEAR(CentreOf(game, kDoubleVideo), 150, 1);

    game.Press(kDoubleVideo);
    SkipVideo(game);
    EXPECT_TRUE(game.HasButton(kDoubleVideo));
    game.Press(kLeave);
    EXPECT_EQ(game.Record().derad - before, 500);
    EXPECT_EQ(game.Record().buyHeightWeapon, 3);
}

// Each way leaves the result without a finished video, so each must come to the same: one rebirth,
// 500 Derad and no weapon.
TEST(Rebirth, IsPaidOnceAndTakesTheGearHoweverItsScreenGoes) {
    const std::function<void(Game&)> ways[] = {
        [](Game& game) { game.Back(); },
        [](Game& game) { game.Restart(); },
        [](Game& game) {
            game.Suspend();
            game.KillAndRestart();
        },
        [](Game& game) {
            game.Suspend();
            game.Resume();
            game.Press(kLeave);
        },
        [](Game& game) {
            const std::string savedGame = WriteCloudPayload(game.Record());
            EXPECT_TRUE(Hub().LoadCloudPayload(savedGame));
            game.Press(kLeave);
        },
    };
    for (const auto& leave : ways) {
        Game game = Veteran();
        const std::int64_t before = BeReborn(game);
        leave(game);
        EXPECT_EQ(Time::Scale(), 1);
        // The restart makes the checks below read what was saved, and would show a reward paid a
        // second time on loading.
        game.Restart();
        EXPECT_EQ(game.Record().rebirth, 1);
        EXPECT_EQ(game.Record().derad - before, 500);
        EXPECT_EQ(game.Record().buyHeightWeapon, 0);
    }
}

// Puts the offer up directly instead of waiting for its timer; the frame lets its button appear.
void Offer(Game& game, EventPdType type) {
    game.Find<PlayMain>()->eventPD->SetType(type);
    game.Frames(1);
}

// Body 0 is the hero's own, 1 to 3 can be lent, and -1 means that none is shown.
int ShownBody() {
    const Player& player = *Hub().player;
    for (int body = 0; body < 4; ++body) {
        if (player.GetHeroScript(body).IsShown()) return body;
    }
    return -1;
}

TEST(EventOffer, ComesByItselfAndStandsForAMinute) {
    Game game = Veteran({.set = {{"eventPdTime", 2}}});
    game.WaitForButton(kTakeOffer, 4);
    game.Wait(1.1);
    EXPECT_THAT(game.Texts(), testing::Contains("59"));
    EXPECT_THAT(game.Problems(), IsEmpty());
    // 1.1 + 58 = 59.1 seconds keep the offer up, and one more second takes it past its minute.
    game.Wait(58);
    EXPECT_TRUE(game.HasButton(kTakeOffer));
    game.Wait(1);
    EXPECT_FALSE(game.HasButton(kTakeOffer));
    EXPECT_FALSE(game.HasButton("EventPD.Skip"));
}

TEST(EventOffer, PaysDeradOnlyForAWholeVideo) {
    Game game = AtTheDoll();
    // The touches on the buttons are attacks too.
    Hub().selectTrainningDoll.deradPer = 0;
    Offer(game, EventPdType::derad);
    EXPECT_TRUE(game.Shows("30 Derad"));
    PressAndWatch(game, kTakeOffer);
    EXPECT_EQ(game.Record().derad, 30);
    EXPECT_FALSE(game.HasButton(kTakeOffer));

    Offer(game, EventPdType::derad);
    game.Press(kTakeOffer);
    SkipVideo(game);
    game.Press("EventPD.Skip");
    EXPECT_FALSE(game.HasButton(kTakeOffer));
    EXPECT_EQ(game.Record().derad, 30);
}

TEST(EventOffer, EveryCaptionAndTimerFitsInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        Game game = Veteran({.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}}});
        // Counts through the enumerators by number, so a type added after character would go
        // untried.
        for (int type = 0; type <= Index(EventPdType::character); ++type) {
            Offer(game, static_cast<EventPdType>(type));
            // Offers from doubleGold on are also taken, so that what they show while running is
            // looked at too.
            if (type >= Index(EventPdType::doubleGold)) {
                EXPECT_THAT(game.Problems(), IsEmpty());
                PressAndWatch(game, kTakeOffer);
            }
            game.Wait(1.5);
            EXPECT_THAT(game.Problems(), IsEmpty()) << "language " << language << ", offer " << type;
        }
    }
}

TEST(EventOffer, LeadsIntoALockedModeWithoutStartingItsCooldown) {
    const struct {
        EventPdType type;
        const char* caption;
        const char* scene;
        // A pointer to member lets one loop read a different cooldown field for each mode.
        float PlayerFields::*cooldown;
    } cases[] = {
        {EventPdType::dungeon, "Dungeon", SceneName::Dungeon, &PlayerFields::dungeonWaitTime},
        {EventPdType::pvp, "duel", SceneName::Duel, &PlayerFields::pvpWaitTime},
        {EventPdType::princess, "Tower", SceneName::Tower, &PlayerFields::princessWaitTime},
    };
    for (const auto& one : cases) {
        Game game = Veteran();
        Offer(game, one.type);
        EXPECT_TRUE(game.Shows(std::string("free ") + one.caption));
        game.Press(kTakeOffer);
        game.WaitForScene(one.scene);
        EXPECT_EQ(game.Record().*one.cooldown, 0) << one.caption;
        EXPECT_FALSE(Hub().EventJoin);
    }
}

TEST(EventOffer, DoubleGoldLastsHalfAMinuteOrUntilTheStageIsLeft) {
    Game game = Veteran();
    Offer(game, EventPdType::doubleGold);
    PressAndWatch(game, kTakeOffer);
    game.Wait(29.5);
    EXPECT_TRUE(game.Shows("0:01"));
    EXPECT_TRUE(Hub().GoldChance);
    // 29.5 + 1.2 = 30.7 seconds, just past the half minute.
    game.Wait(1.2);
    EXPECT_FALSE(Hub().GoldChance);

    Offer(game, EventPdType::doubleGold);
    PressAndWatch(game, kTakeOffer);
    EXPECT_TRUE(Hub().GoldChance);
    EnterBossBattle(game, BossKind::Raid);
    EXPECT_FALSE(Hub().GoldChance);
}

TEST(EventOffer, ALentBodyLastsThreeMinutesOfPlayThroughABattle) {
    Game game = Veteran();
    Offer(game, EventPdType::character);
    PressAndWatch(game, kTakeOffer);
    const int lent = ShownBody();
    EXPECT_GT(lent, 0);
    game.WaitUntil(
        "a minute has gone", [&] { return game.Shows("2:00"); }, 62);

    StartBossBattle(game, BossKind::Hunt);
    EXPECT_EQ(ShownBody(), lent);
    game.WaitUntil(
        "the change goes on", [&] { return game.Shows("1:58"); }, 3);
    game.WaitUntil("the hunt ends", [] { return !Hub().gamePlaying; });
    game.Wait(2);
    const float left = Hub().charactorChangeTime;
    // These five seconds on the result must not count. If they did, the lent body would be gone
    // before the check made left - 1 seconds after the return.
    game.Wait(5);
    game.Back();
    game.WaitForScene(SceneName::Main);

    game.Wait(left - 1);
    EXPECT_EQ(ShownBody(), lent);
    game.Wait(3);
    EXPECT_EQ(ShownBody(), 0);
    EXPECT_FALSE(Hub().charactorChange);
    EXPECT_FALSE(game.Shows("Transformed"));
}

}  // namespace
}  // namespace game
