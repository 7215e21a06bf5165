/*
 * Follows the hero at the training doll: state loops, taps and what they earn, changes of body,
 * shots, speech and pets. Games start with chosen saved values, and simulated taps, presses and
 * waiting drive them. The outcome is read from Record(), from the Attacks() counter and from the
 * objects in the scene. Several tests compare a reading with one taken earlier, so the moment of
 * the first reading matters.
 */
#include "battle/bullets/bullet.h"
#include "battle/bullets/party_bullet.h"
#include "battle/player/player.h"
#include "battle/player/player_talk.h"
#include "battle/training/play_main.h"
#include "engine/motion/animator.h"
#include "support/game.h"
#include "support/training.h"

namespace game {
namespace {

using testing::IsEmpty;

/// A fighter whose idle routine ends without waiting.
class Fidget : public FSMBase {
public:
    int turns = 0;

    // Repeats the start made on showing without hiding the fighter first, which gives a second
    // loop the chance to begin.
    void LoadAgain() { OnShow(); }

private:
    Routine Idle() override {
        // The routine finishes without suspending, so the loop around it has to give up the frame
        // itself or it would never return.
        ++turns;
        co_return;
    }
};

TEST(Fighters, RunOneStateLoopWhoseEveryTurnTakesAFrame) {
    Game game = AtTheDoll();
    auto& fighter = game.world().SceneRoot().AddChild("Fidget").Add<Fidget>();
    fighter.object().Hide();
    fighter.object().Show();
    fighter.LoadAgain();
    // Counting begins after three possible starts: adding, showing again and loading again. Two
    // loops side by side would make 20 turns in ten frames, not 10.
    fighter.turns = 0;
    game.Frames(10);
    EXPECT_EQ(fighter.turns, 10);
}

TEST(Taps, EarnTheExperienceAndGoldOfTheFormulas) {
    Game game = AtTheDoll({{"trainningDollCurModel", 3},
                           {"trainningDollCurTimer", 20},
                           {"mountBody", BodyId::Scholar},
                           {"rebirth", 4},
                           {"level", 50},
                           {"addCoin", 10},
                           {"relicKey3", 1},
                           {"ItemPotionKey0", 1}});
    Hub().selectTrainningDoll.forcePer = 2.9f;
    game.Attack(1);
    EXPECT_EQ(Record().exp, 2 * 5 * 2);
    EXPECT_EQ(Record().gold, 550);
    EXPECT_TRUE(game.Shows("550"));

    game.Press("BtnPotion1.BtnDown");
    // Read after the press, because the press is itself a tap and earns experience that must not
    // enter the difference.
    const auto before = Record().exp;
    game.Attack(1);
    EXPECT_EQ(Record().exp - before, 2 * 5 * 2 * 2);
    EXPECT_EQ(Attacks(), 3) << "the press on the potion was a tap too";
}

TEST(Taps, EachBodyCountsItsOwnNumberOfFingers) {
    Game game = AtTheDoll();
    const auto attacksOfSixFingers = [&game] {
        const int before = Attacks();
        game.Attack(1, 10, 6);
        return Attacks() - before;
    };
    // The list returns to body 0 at the end, so that a count of five fingers would be noticed if
    // it outlived its body.
    for (const auto& [body, fingers] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 5}, {0, 1}}) {
        Hub().player->SetModel(body);
        EXPECT_EQ(attacksOfSixFingers(), fingers) << "body " << body;
    }

    // The lent body is chosen before the event is switched on, and it then overrides SetModel().
    Hub().charactorChangeType = BodyId::Champion;
    Hub().player->SetModelEventOn();
    Hub().player->SetModel(BodyId::Scholar);
    EXPECT_EQ(attacksOfSixFingers(), 5) << "a lent body stays until the event is over";
    EXPECT_EQ(game.FindAll<HeroObject>().size(), 1);
    Hub().player->SetModelEventOff();
    // The body asked for during the event was remembered: once the event is over, its two fingers
    // count.
    EXPECT_EQ(attacksOfSixFingers(), 2);
}

TEST(Taps, DoNothingBehindAWindowOrWhilePlayRests) {
    Game game = AtTheDoll();
    DataManager& hub = Hub();
    // Flipping works for both kinds of flag: a closed window opens and running play stops. The
    // second flip restores the state before the next flag has its turn.
    for (bool* flag : {&hub.optionWindow, &hub.shopWindow, &hub.IllustratedBookWindow, &hub.gamePlaying}) {
        *flag = !*flag;
        game.Attack(2);
        *flag = !*flag;
    }
    hub.OnHideGame(false);
    game.Attack(2);
    hub.OnHideGame(true);
    EXPECT_EQ(Attacks(), 0);
    // Shows that taps work again, so the zero above was due to the flags and the pause.
    game.Attack(1);
    EXPECT_EQ(Attacks(), 1);
}

TEST(Taps, LevelTheHeroUpWithACheer) {
    Game game = AtTheDoll();
    game.AttackUntil("the second level", [] { return Record().level == 2; });
    EXPECT_TRUE(game.Shows("Hero lv2:"));
    EXPECT_TRUE(game.Shows("Level up!"));
    EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(Bullets, EveryShotOfAllThreeKindsHitsTheDollOnceAndLeavesNothingBehind) {
    // Three rounds of 48 shots make 144 hits, so a doll with 150 left is still there at the end.
    Game game = AtTheDoll({{"trainningDollCurHP", 150}, {"dirtyDance", 99}, {"level", 50}});
    // Lets the scene settle before its objects are counted, as the same number is expected after
    // the last shot.
    game.Wait(1);
    const int objects = game.world().ObjectCount();
    for (const auto& [weapon, type] :
         {std::pair{0, BulletType::Straight}, {4, BulletType::Ground}, {7, BulletType::Curve}}) {
        Record().mountWeapon = weapon;
        const float before = Record().trainningDollCurHP;
        game.Attack(48, 30);
        EXPECT_EQ(game.Find<Bullet>()->bulletType, type);
        // Gives the last shots time to land before the loss is read.
        game.Wait(2.5);
        EXPECT_EQ(before - Record().trainningDollCurHP, 48) << "weapon " << weapon;
    }
    // About 29 critical shots are expected out of 144; the wide tolerance allows for chance.
    EXPECT_NEAR(game.TimesPlayed("shots/critical"), 144 * 0.203, 15);
    EXPECT_EQ(game.TimesPlayed("hits/hero"), 0);
    EXPECT_EQ(game.world().ObjectCount(), objects);
}

TEST(Hero, ComesToRestAfterASwingEvenIfItWasHiddenInTheMiddle) {
    Game game = AtTheDoll();
    const HeroObject& hero = Hub().player->GetHeroScript();
    // Rest means two things together: the default picture is back and the weapon in the hand is
    // shown again.
    const auto isAtRest = [&hero] {
        return hero.animator->object().Find<Picture>()->sprite == hero.GetDefaultAniSprite() &&
               hero.itemController->weapon[0]->IsShown();
    };
    game.Attack(1);
    EXPECT_FALSE(isAtRest());
    game.Wait(0.3);
    EXPECT_TRUE(isAtRest());

    game.Attack(1);
    // Changing body hides the first one in mid-swing, and the next line brings it back. The
    // reference taken at the start serves for both checks.
    Hub().player->SetModel(BodyId::Merchant);
    Hub().player->SetModel(BodyId::Knight);
    game.Frames(1);
    EXPECT_TRUE(isAtRest());
    EXPECT_THAT(game.FindAll<Bullet>(), IsEmpty()) << "shots go with the body that fired them";
}

TEST(Hero, AttacksUnaskedNowAndThenAlsoAfterAChangeOfBody) {
    Game game = AtTheDoll();
    game.Wait(41);
    EXPECT_EQ(Attacks(), 2);
    Hub().player->SetModel(BodyId::Merchant);
    // Choosing the body already worn must not add a second timer. Two more attacks in 41 seconds,
    // about one in 20, show that a single one runs.
    Hub().player->SetModel(BodyId::Merchant);
    game.Wait(41);
    EXPECT_EQ(Attacks(), 4);
}

TEST(Hero, TalksOnlyInKorean) {
    for (const PhoneLanguage language : {PhoneLanguage::English, PhoneLanguage::Korea}) {
        Game game = AtTheDoll({{"initPhoneLanguage", true}, {"initPhoneLanguageType", Index(language)}});
        const Ref<Object> bubble = Hub().player->playMain->playerTalk->imgObject;
        // In Korean the bubble is up at 40.5 seconds and gone three seconds later; in English it
        // is down at both moments.
        game.Wait(40.5);
        EXPECT_EQ(bubble->IsShown(), language == PhoneLanguage::Korea);
        EXPECT_THAT(game.Problems(), IsEmpty());
        game.Wait(3);
        EXPECT_FALSE(bubble->IsShown());
    }
}

TEST(Pets, EachGradeJoinsInAtItsOwnPaceAndDropsItsShareOfGold) {
    struct Case {
        int pet;
        // The attack on which the pet joins in; the ones before it bring no flame.
        int every;
        int gold;
    };
    for (const Case& grade : {Case{PetId::HerbWhelp, 11, 5}, {PetId::HerbDrake, 6, 10}, {PetId::HerbElder, 3, 20}}) {
        Game game = AtTheDoll({{"petDragonNum", grade.pet}, {fmt::format("dragonKey{}", grade.pet), 1}});
        // Fixes the base that the gold column rests on: 5, 10 and 20 are a quarter, a half and the
        // whole of 20.
        ASSERT_EQ(Hub().GetGoldAmount(), 20);
        game.Attack(grade.every - 1);
        game.Wait(2);
        EXPECT_EQ(game.TimesPlayed("shots/flame"), 0);

        const float hitsLeft = Record().trainningDollCurHP;
        game.Attack(1);
        const Ref<PartyBullet> shot = game.Find<PartyBullet>();
        ASSERT_TRUE(shot);
        // Removes the hero's own shot before it lands, so that the pet's is the one hit left to
        // change the gold and the doll.
        game.Find<Bullet>()->object().Destroy();
        // Read after the tap, so that whatever the tap itself paid is left out.
        const auto gold = Record().gold;
        game.WaitUntil("the pet's hit", [&shot] { return !shot; });
        EXPECT_EQ(Record().gold - gold, grade.gold);
        EXPECT_EQ(Record().trainningDollCurHP, hitsLeft - 1);
    }
}

TEST(Pets, OneThatIsNoLongerHeldStaysAway) {
    Game game = AtTheDoll({{"petDragonNum", PetId::EmberElder}});
    // Twelve attacks are more than the slowest pet needs, so a pet that was still active would
    // have fired.
    game.Attack(12);
    EXPECT_EQ(Record().petDragonNum, PetId::None);
    EXPECT_FALSE(game.Find<PartyBullet>());
}

}  // namespace
}  // namespace game
