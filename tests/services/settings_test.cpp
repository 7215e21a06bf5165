/*
 * Plays the settings window, the exit popup, the on-screen text field and the coupon window as a
 * player would, by pressing named buttons on a test game and then reading the record, the time
 * scale, the opened links and the shown texts. The plain tests build one or more games of their
 * own, since flavour, language and screen size are fixed when a game is made. The coupon tests
 * share a fixture that opens the coupon window and measures what a code pays. Several tests kill
 * and restart the game, which shows what was really stored and not merely held in memory.
 */
#include <set>

#include "core/languages/local_pictures.h"
#include "engine/ui/rect.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "services/coupons/coupon_controllor.h"
#include "services/settings/option.h"
#include "support/boss_battle.h"
#include "support/training.h"
#include "texts/services.h"
#include "texts/settings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Back closes the topmost layer only: first the language list, then the achievements, then the
// settings themselves. Time stands still until the settings close. With no window left, the next
// Back raises the exit popup, which stops time again until No is pressed.
TEST(Settings, PauseAndCloseOneLayerAtATimeBeforeTheExitPopupAsks) {
    Game game = Veteran();
    game.Press("Show(Option)");
    game.Press("Show(LocalLanguageSelect)");
    game.Back();
    game.Press("Option.ShowArchievement");
    game.Back();
    EXPECT_TRUE(game.HasButton("Option.ButtonDown(0)"));
    EXPECT_EQ(Time::Scale(), 0);
    game.Back();
    EXPECT_EQ(Time::Scale(), 1);

    game.Back();
    EXPECT_EQ(Time::Scale(), 0);
    game.Press("ExitPopup.No");
    EXPECT_EQ(Time::Scale(), 1);
    game.Back();
    game.Press("ExitPopup.Yes");
    EXPECT_TRUE(game.HasQuit());
}

// The popup must hand back the time scale it found. Here that is 0, because the intro had already
// paused the game, so No must not simply set it to 1.
TEST(Settings, TheExitPopupWorksOverTheIntroAndLeavesItPaused) {
    Game game = Newcomer();
    game.Back();
    game.Press("ExitPopup.No");
    EXPECT_TRUE(game.HasButton("IntroCotrollor.Skip"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST(Settings, TheSoundSwitchWorksOnlyWhileARunIsInPlay) {
    Game game = Veteran();
    game.Press("Show(Option)");
    // Reports the stored flag and the icon together, so a switch that changes one without the
    // other fails. Two presses go from 0 to 1 and back to 0.
    const auto press = [&game] {
        game.Press("Option.ButtonDown(0)");
        return fmt::format("{} {}", Record().muteSound, game.Find<Option>()->googleSoundButton->sprite->name);
    };
    EXPECT_EQ(press(), "1 icons/sound_off");
    EXPECT_EQ(press(), "0 icons/sound_on");

    game.Back();
    // With no run in play, opening the settings leaves time running and the switch has no effect:
    // the press returns the same text as the last one before it.
    Hub().gamePlaying = false;
    game.Press("Show(Option)");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(press(), "0 icons/sound_on");
}

TEST(Settings, EachFlavourHasItsOwnButtonsAndLinks) {
    const platform::TemporaryFolder folder;
    const std::string settings = folder.Path() + "/settings.json";
    // WriteFileSafely returns something that tests false on success, so ASSERT_FALSE stops the
    // test here if the file was not written.
    ASSERT_FALSE(platform::WriteFileSafely(settings, R"({"links": {"socialPage": "https://social",
        "googleReview": "https://google", "onstoreReview": "https://onstore", "partnerGame": "https://partner"}})"));
    // The links each flavour must open, in the order of the presses below: button 1, button 2,
    // then the partner game in the exit popup. The order counts, since whole vectors are compared.
    // On udp the second button opens no link, so only one is left.
    const std::map<std::string, std::vector<std::string>> links = {
        {"googleFree", {"https://social", "https://google", "https://partner"}},
        {"googlePayMent", {"https://social", "https://google", "https://partner"}},
        {"appleFree", {"https://social", "https://google"}},
        {"applePayMent", {"https://social", "https://google"}},
        {"onstore", {"https://social", "https://onstore"}},
        {"udp", {"https://social"}}};

    for (const auto& [flavour, expected] : links) {
        SCOPED_TRACE(flavour);
        const bool google = flavour.starts_with("google");
        Game game = Veteran({.flavour = flavour, .settingsFile = settings});
        game.Press("Show(Option)");
        game.Press("Option.ButtonDown(1)");
        game.Press("Option.ButtonDown(2)");
        EXPECT_EQ(game.HasButton("Option.ButtonDown(3)"), google);
        EXPECT_EQ(game.Shows(Word(TextId::SettingsNoCloud)), !google);
        EXPECT_EQ(game.Shows(Word(TextId::SettingsPlea)), google || flavour.starts_with("apple"));
        EXPECT_THAT(game.Problems(), IsEmpty());

        // The first Back closes the settings, the second finds no window open and brings up the
        // exit popup.
        game.Back();
        game.Back();
        // An assertion and not an expectation, because the next line presses the button where it
        // should exist.
        ASSERT_EQ(game.HasButton("ExitPopup.LinkDown"), google);
        if (google) game.Press("ExitPopup.LinkDown");
        EXPECT_EQ(game.Links(), expected);
    }
}

TEST(Settings, ALinkWithoutAnAddressOpensNothingAndSaysSo) {
    Game game = Veteran();
    // Looks for the notice before the press as well, so that one left over from an earlier link
    // cannot pass for a new one. The single Back at the end leaves neither the notice nor the
    // settings open, which is why the loop opens the settings again for each link.
    const auto expectNotice = [&game](const char* link) {
        EXPECT_FALSE(game.Shows(Word(TextId::NoLink))) << link;
        game.Press(link);
        EXPECT_TRUE(game.Shows(Word(TextId::NoLink))) << link;
        game.Back();
    };
    for (const char* link : {"Option.ButtonDown(1)", "Option.ButtonDown(2)"}) {
        game.Press("Show(Option)");
        expectNotice(link);
    }
    game.Back();
    ASSERT_TRUE(game.HasButton("ExitPopup.No"));
    EXPECT_FALSE(game.HasButton("ExitPopup.LinkDown")) << "Without a page the partner game is not advertised";
    EXPECT_THAT(game.Links(), IsEmpty());
}

TEST(Settings, TheLanguageChangesOnTheMainStageOnlyAndIsKept) {
    Game game = Veteran();
    game.Press("Show(Option)");
    game.Press("Show(LocalLanguageSelect)");
    // Choosing entry 0 starts no scene load, while entry 2 loads the main stage again, and the
    // pennant there shows the new choice.
    game.Press("LocalLanguageSelect.ButtonDown(0)");
    EXPECT_FALSE(game.world().IsLoadingScene());
    game.Press("LocalLanguageSelect.ButtonDown(2)");
    game.WaitForScene(SceneName::Main);
    EXPECT_EQ(game.Find<LocalChanceSpriteSelect>()->spriteRenderer->sprite->name, "languages/pennant_2");

    game.KillAndRestart();
    // The restart shows that the language was stored, and the boss battle that it can't be changed
    // there: the button is still present but disabled.
    StartBossBattle(game, BossKind::Raid);
    game.Press("Show(Option)");
    EXPECT_TRUE(game.Shows("ภาษาไทย"));
    EXPECT_FALSE(game.IsEnabled("Show(LocalLanguageSelect)"));
    game.Back();
    // Gives a scene change started by mistake a second to happen before the scene is checked.
    game.Wait(1);
    EXPECT_EQ(game.Scene(), SceneName::Boss);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Settings, EveryScreenFitsInEveryLanguage) {
    // The order matters, as each press needs the window left by the ones before it. Every window
    // opened is closed again by Hide, Cancel or New, and the two final Hides close first the
    // coupon's answer, given here without typing a code, and then the coupon window.
    const std::vector<std::string> tour = {"Show(Option)",
                                           "Show(LocalLanguageSelect)",
                                           "Hide",
                                           "Option.ShowArchievement",
                                           "Hide",
                                           "Option.ShowLeaderboard",
                                           "Hide",
                                           "Option.ButtonDown(3)",
                                           "SavedGames.New",
                                           "Option.ButtonDown(3)",
                                           "SavedGames.Cancel",
                                           "Option.ButtonDown(4)",
                                           "SavedGames.Cancel",
                                           "Hide",
                                           "Show(CouponControllor)",
                                           "CouponControllor.Success",
                                           "Hide",
                                           "Hide"};
    // A new game for each language keeps windows and texts of one pass out of the next.
    for (int language = 0; language < kLanguageCount; ++language) {
        Game game = Veteran(
            {.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}, {"accGold", kCurrencyCap}}});
        for (const std::string& button : tour) {
            game.Press(button);
            game.Wait(0.3);
            EXPECT_THAT(game.Problems(), IsEmpty()) << button << " in language " << language;
        }
        // The tour ends with every window closed, so this Back reaches the exit popup.
        game.Back();
        EXPECT_THAT(game.Problems(), IsEmpty()) << "the exit popup in language " << language;
    }
}

/// Where shown pictures of a name lie, in canvas units; within the text field or outside it.
std::vector<Box> PicturesNamed(const Game& game, std::string_view picture, bool inTheField) {
    std::vector<Box> boxes;
    for (const Ref<Image>& image : game.FindAll<Image>()) {
        // The text field's pictures are told apart by their object path alone, so renaming the
        // Keyboard object would make every picture count as outside the field.
        const bool inField = image->object().Path().find("/Keyboard/") != std::string::npos;
        // The sprite is tested before its name is read, since an image may have none.
        if (image->IsShown() && image->sprite && image->sprite->name == picture && inField == inTheField) {
            boxes.push_back(image->object().Find<Rect>()->WorldBox());
        }
    }
    return boxes;
}

// Both windows that ask for text are tried at three screen shapes: 16:9, the narrower 4:3 and the
// much wider 2340 by 1080. The field may touch neither the title ribbon, nor the window frame, nor
// a shown Hide button.
TEST(Settings, TheTextFieldIsAnInputLineClearOfTheTitleAndCloseButtonOfTheWindowThatAsks) {
    const std::vector<std::vector<std::string>> askers = {
        {"Show(CouponControllor)", "CouponControllor.ButtonDown"},
        {"BtnPvp.ButtonDown", "IdInputPopupWindow.ButtonDown"},
    };
    for (const Vec2& size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2340, 1080}}) {
        for (const std::vector<std::string>& presses : askers) {
            Game game = Veteran({.set = {{"rebirth", 1}, {"level", 7}}, .size = size});
            game.Wait(1.1);
            for (const std::string& press : presses) game.Press(press);
            game.Wait(0.5);
            SCOPED_TRACE(fmt::format("{} at width {}", presses.back(), size.x));

            const std::vector<Box> field = PicturesNamed(game, "ui/field", true);
            // Exactly one field must be shown, which also makes the later call to front() valid.
            ASSERT_EQ(field.size(), 1);
            std::vector<Box> needed = PicturesNamed(game, "ui/ribbon", false);
            const std::vector<Box> frames = PicturesNamed(game, "ui/window", false);
            needed.insert(needed.end(), frames.begin(), frames.end());
            for (const Ref<Button>& button : game.FindAll<Button>()) {
                if (button->IsShown() && button->name == "Hide")
                    needed.push_back(button->object().Find<Rect>()->WorldBox());
            }
            // Without this lower bound, a renamed picture or button could leave the list empty and
            // the loop below would pass without comparing anything.
            EXPECT_GE(needed.size(), 3);
            for (const Box& box : needed) EXPECT_FALSE(field.front().Overlaps(box));
            game.Type("용사");
        }
    }
}

// Each test gets a fresh game with the coupon window already open. The game member is built before
// the constructor body runs, so Hub() and the first press have a game to act on.
class Coupons : public testing::Test {
protected:
    using Gifts = std::array<std::int64_t, 3>;
    // All zeros, in the order gold, Derad, eggs. Gifts written with two numbers have zero eggs as
    // well.
    static constexpr Gifts kNothing{};

    Game game = AtTheDoll();

    Coupons() {
        // Taps on the window would otherwise earn gold too.
        Hub().gamePlaying = false;
        game.Press("Show(CouponControllor)");
    }

    /// The gold, Derad and eggs that a code brings.
    Gifts Redeem(const std::string& code) {
        // The answer to the previous code may still be open and has to be closed before the next
        // code can be entered.
        if (game.Find<CouponControllor>()->cautionObject->IsActive()) game.Press("Hide");
        game.Press("CouponControllor.ButtonDown");
        game.Type(code);
        // Gifts are measured as differences, so callers may start from any balance. The title is
        // then checked against them: a code that added nothing must show the refusal, any other
        // the acceptance.
        const Gifts before{Record().gold, Record().derad, Record().dragonEggNum};
        game.Press("CouponControllor.Success");
        const Gifts gifts{Record().gold - before[0], Record().derad - before[1], Record().dragonEggNum - before[2]};
        EXPECT_TRUE(game.Shows(Word(gifts == kNothing ? TextId::CouponRefusedTitle : TextId::CouponAcceptedTitle)));
        return gifts;
    }
};

TEST_F(Coupons, EachPaysOnceAndRulesOutExactlyItsRivals) {
    struct Case {
        std::string code;
        Gifts gifts;
        std::string family;
    };
    const std::vector<Case> cases = {{"초록바다섬7즐거운날", {25'000, 500}},
                                     {"하늘아래푸른별빛들", {25'000, 500}},
                                     {"35천달성을바란다", {25'000, 500}},
                                     {"설날이네별빛모험단5가자", {150'000, 2'500}},
                                     {"MOONBEARDS4", {75'000, 1'500}},
                                     {"하모니별빛나래꽃5", {125'000, 2'500}},
                                     {"FOGLAMPS", {125'000, 3'500}, "chosun"},
                                     {"QQUILTBOX", {250'000, 5'500}, "chosun"},
                                     {"RUBYLAKE", {125'000, 3'500}, "open"},
                                     {"PINEWOODS", {125'000, 3'500}, "open"},
                                     {"MEGAPLANTS", {125'000, 3'500}, "open"},
                                     {"FOLKCANDLE", {125'000, 3'500}, "open"},
                                     {"TOPCLOUD", {250'000, 5'000}, "open"},
                                     {"IRONBIRDS", {75'000, 1'500}, "open"},
                                     {"COPPERTRAIN", {35'000, 500}, "open"},
                                     {"LAMP7FOREST", {100'000, 2'500, 300}, "eggs"},
                                     {"WAVE3MEADOWKT", {150'000, 3'500, 500}, "eggs"}};
    // Pairs read as first code, then second code. Two codes of the chosun family do not exclude
    // each other, as that pair is absent, while open and chosun do so in both orders. Codes with
    // an empty family match no pair and are blocked only by themselves.
    const std::set<std::pair<std::string, std::string>> rivals = {
        {"open", "open"}, {"open", "chosun"}, {"chosun", "open"}, {"eggs", "eggs"}};

    for (const Case& first : cases) {
        // Both resets keep one pass from affecting the next. A pass can bring 800 eggs, so without
        // the second reset the 17 passes would add up to 12,800 and run into the limit of 9,999,
        // and later codes would seem to pay too little.
        std::fill(Record().couponUseType.begin(), Record().couponUseType.end(), 0);
        Record().dragonEggNum = 0;
        EXPECT_EQ(Redeem(first.code), first.gifts) << first.code;
        const std::vector<int> used = Record().couponUseType;
        for (const Case& second : cases) {
            // Undoes the previous second code, so each pair is judged on its own.
            Record().couponUseType = used;
            // Comparing addresses recognises the same table row, the one case in which a code
            // without a family is refused.
            const bool blocked = &first == &second || rivals.contains({first.family, second.family});
            EXPECT_EQ(Redeem(second.code), blocked ? kNothing : second.gifts) << first.code << ", " << second.code;
        }
    }
}

TEST_F(Coupons, OnlyTheExactCodePaysAndItIsSavedAtOnce) {
    for (const char* code : {"", " ", "moonbeards4", "MOON BEARDS4", "MOONBEARDS"}) EXPECT_EQ(Redeem(code), kNothing);
    Redeem("LAMP7FOREST");
    EXPECT_TRUE(game.Shows("Gold: 100,000\nDerad: 2,500\nDragon eggs: 300\nEnjoy!"));
    game.KillAndRestart();
    EXPECT_EQ(Record().dragonEggNum, 300);
    // Only the accepted code has left a mark, at the place of CouponType::ver2_1. The refused
    // attempts before it marked nothing.
    EXPECT_THAT(Record().couponUseType, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0));
}

TEST_F(Coupons, BlanksAndLineBreaksAroundACopiedCodeAreDropped) {
    for (const char* code : {" MOONBEARDS4", "MOONBEARDS4 ", "\tMOONBEARDS4\t", "MOONBEARDS4\n", "MOONBEARDS4\r\n",
                             "\u00a0 MOONBEARDS4\u3000"}) {
        // Clears the mark of this one coupon so the same code can pay again for the next spelling.
        Record().couponUseType[Index(CouponType::gstar)] = 0;
        EXPECT_EQ(Redeem(code), (Gifts{75'000, 1'500})) << code;
    }
}

// Gifts are cut to the room that is left. With 9,800 eggs, a gift of 300 would make 10,100, so 199
// are added to reach 9,999. In the second case 10 gold still fit, while Derad and eggs add nothing
// and are reported as full. The coupon counts as used even when part of its gift is lost.
TEST_F(Coupons, GiftsFillTheirLimitsAndTheMessageTellsOnlyWhatWasAdded) {
    const struct {
        std::int64_t gold;
        std::int64_t derad;
        std::int64_t eggs;
        Gifts added;
        const char* message;
    } cases[] = {
        {0, 0, 9'800, {100'000, 2'500, 199}, "Gold: 100,000\nDerad: 2,500\nDragon eggs: 199\nEnjoy!"},
        {kCurrencyCap - 10, kCurrencyCap, kStackLimit, {10, 0, 0}, "Gold: 10\nDerad: Full\nDragon eggs: Full\nEnjoy!"},
    };
    for (const auto& one : cases) {
        Record().couponUseType[Index(CouponType::ver2_1)] = 0;
        Record().gold = one.gold;
        Record().derad = one.derad;
        Record().dragonEggNum = static_cast<int>(one.eggs);
        EXPECT_EQ(Redeem("LAMP7FOREST"), one.added) << one.message;
        EXPECT_TRUE(game.Shows(one.message)) << one.message;
        EXPECT_EQ(Record().couponUseType[Index(CouponType::ver2_1)], 1);
    }
}

}  // namespace
}  // namespace game
