/*
 * Plays the duel and its rating season through a simulated game, pressing buttons by name and then
 * reading the texts on screen and the saved record. A test starts a game from chosen record
 * entries, enters a duel, and lets FightToTheEnd or IdleToTheEnd bring about the win or the loss.
 * Pressing kLeave then leads back to the main stage, where counts, gold and rating are checked.
 * Hub() and Record() are reached without naming a game, so they are read while the test's own game
 * is alive. The season tests move the calendar instead, by the start date, SetDate or a stored
 * month.
 */
#include <algorithm>
#include <array>
#include <set>

#include "battle/bullets/bullet.h"
#include "battle/heroes/party_hero.h"
#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "engine/draw/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "modes/duel/play_battle.h"
#include "modes/rating/pvp_rating_guage.h"
#include "modes/rating/pvp_symbol_select.h"
#include "modes/rating/season.h"
#include "platform/device.h"
#include "platform/files/files.h"
#include "platform/keyboard/keyboard.h"
#include "platform/text/load_fonts.h"
#include "save/cloud_payload.h"
#include "save/legacy_payload.h"
#include "support/adverts.h"
#include "support/gated_modes.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Press and HasButton look buttons up by these strings, so the odd spellings have to stay as they
// are.
constexpr const char* kDuelButton = "BtnPvp.ButtonDown";
constexpr const char* kSolo = "BattleEventWindow.ButtonDownNomal";
constexpr const char* kGuild = "BattleEventWindow.ButtonDownGuild";
constexpr const char* kLeave = "PvpClearPopupWIndow.BackPlayMainState";
// The same button serves both results: after a win it pays the prize again, after a loss it
// refunds the stake.
constexpr const char* kVideo = "PvpClearPopupWIndow.Reward";

/// In a duel that has just begun, with a known purse, and at a level that its taps do not raise.
Game Duellist(platform::PreferenceEntries record = {}, DuelKind kind = DuelKind::Solo) {
    record.insert({"level", 120});
    Game game = Reborn({.set = std::move(record)});
    EnterDuel(game, kind);
    BeginRun(game);
    // Set once the run has begun, so that nothing earned on the way counts. From 10,000 a win's
    // fifth is 2,000 and a loss's tenth is 1,000.
    game.Record().gold = 10'000;
    return game;
}

// One rebirth opens the solo duel but not the guild duel, which lets one game check both the
// refusal and the way in.
TEST(DuelEntry, TheFirstDuelAsksForANicknameThenSearchesAndCountsDown) {
    Game game = Veteran({.set = {{"rebirth", 1}, {"level", 7}}});
    game.Wait(1.1);
    game.Press(kDuelButton);
    game.Press("IdInputPopupWindow.ButtonDown");
    // The tags are part of the name: the duel has to show this very string, with nothing stripped.
    game.Type("<b>밀짚</b>");
    game.Press("IdInputPopupWindow.Succes");
    EXPECT_EQ(game.Record().pvpIDPopupWindow, 1);

    game.Press(kGuild);
    EXPECT_TRUE(game.Shows("after 2 rebirths"));
    // The refusal has to be put away before the solo button is pressed.
    game.Press("Hide");
    game.Press(kSolo);
    // While the search runs there is no button left to press, so it cannot be started twice.
    EXPECT_THAT(game.Buttons(), IsEmpty());
    // Brackets the length of the search: still on the main stage after 4.8 seconds, in the duel at
    // most one second later.
    game.Wait(4.8);
    EXPECT_EQ(game.Scene(), SceneName::Main);
    game.WaitForScene(SceneName::Duel, 1);

    const HeroObject& opponent = Hub().playerAI->GetHeroScript();
    ASSERT_NE(opponent.playerName->Get(), "");
    EXPECT_TRUE(game.Shows(opponent.playerLevel->Get() + " " + opponent.playerName->Get() + " challenges you!"));
    EXPECT_THAT(game.Texts(), Contains("<b>밀짚</b>"));
    game.Wait(0.1);
    for (const char* count : {"3...", "2...", "1..."}) {
        EXPECT_THAT(game.Texts(), Contains(count));
        // Five taps at five a second take one second, which carries the countdown to its next
        // figure and at the same time tries to shoot during it.
        game.Attack(5, 5);
    }
    // Once the last figure has passed, time has to run at its normal rate.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(game.FindAll<Bullet>(), IsEmpty()) << "nobody shoots during the countdown";
    EXPECT_FALSE(Hub().guildPvp);
}

// Each name goes the whole way from the keyboard through the input window to the plate in the
// duel, in a game of its own, since a nickname is asked for just once.
TEST(DuelEntry, NamesInEveryScriptWithEmojiDrawInTheFieldAndOnTheNamePlate) {
    for (const std::string name : {"Fenn 😀🐉", "👨‍👩‍👧‍👦🧑🏽‍🚀👍🏽🏳️‍🌈",
                                   "🇰🇷🇹🇭🇬🇧🏴󠁧󠁢󠁳󠁣󠁴󠁿1️⃣", "밀짚모자 똠뷁",
                                   "น้ำใจ ปี๊ด", "Zoë Ångström Müßig", "★♥♪©®™€…", "a\\b", "Łukasz Ševčík",
                                   "Çağrı Nguyễn Thị", "Άρης Ґанна Київ", "محمد 42", "דני שלום", "王小明", "✓ ✗ ♫"}) {
        SCOPED_TRACE(name);
        Game game = Veteran({.set = {{"rebirth", 1}}});
        game.Wait(1.1);
        game.Press(kDuelButton);
        game.Press("IdInputPopupWindow.ButtonDown");
        game.device().keyboard().Insert(name);
        game.Frames(1);
        // The bar after the name is the cursor of the field that is being edited.
        EXPECT_TRUE(game.Shows(name + "|"));
        // Checked while the name stands in the field and again in the duel, as the two draw it in
        // different places.
        EXPECT_THAT(game.Problems(), IsEmpty());

        game.Press("Keyboard.Confirm");
        game.Frames(1);
        game.Press("IdInputPopupWindow.Succes");
        game.Press(kSolo);
        game.WaitForScene(SceneName::Duel);
        // The plate has to hold the name byte for byte, including the single backslash of one of
        // the samples.
        EXPECT_EQ(Hub().player->GetHeroScript().playerName->Get(), name);
        EXPECT_THAT(game.Problems(), IsEmpty());
    }
}

// Runs up to the limit of 64 with a wide letter, so that the last lengths press hardest on the
// space beside the name. The drawing is checked during editing and again after confirming.
TEST(DuelEntry, TheWidestNamesUpToTheLimitKeepClearOfThePencil) {
    for (int letters = 56; letters <= 64; ++letters) {
        SCOPED_TRACE(letters);
        Game game = Veteran({.set = {{"rebirth", 1}}});
        game.Wait(1.1);
        game.Press(kDuelButton);
        game.Press("IdInputPopupWindow.ButtonDown");
        game.device().keyboard().Insert(std::string(static_cast<std::size_t>(letters), 'W'));
        game.Frames(1);
        EXPECT_THAT(game.Problems(), IsEmpty());
        game.Press("Keyboard.Confirm");
        game.Frames(1);
        EXPECT_THAT(game.Problems(), IsEmpty());
    }
}

// Joins bytes without decoding them, so a piece may hold invalid UTF-8. Zero times gives an empty
// string.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

enum class NameSource { Store, SavedGame, LegacySavedGame };
constexpr std::array kNameSources = {NameSource::Store, NameSource::SavedGame, NameSource::LegacySavedGame};
// Looked up by the value of a NameSource, so the order has to follow the enum.
constexpr std::array kNameSourceNames = {"the preferences", "a saved game", "a legacy saved game"};

/// A player whose name has come back from one of the places that keep it, and who is back on the main stage.
Game WithNameFrom(NameSource source, const std::string& name) {
    // Here the name is in the preferences before the game starts, so no saved game has to be
    // picked.
    if (source == NameSource::Store) return Reborn({.set = {{"playerName", name}}});
    Game game = Reborn();
    std::string payload;
    if (source == NameSource::SavedGame) {
        // Starts from the current record, so that the saved game differs from it in nothing but
        // the name.
        SavePlayerNewData saved = Record();
        saved.playerName = name;
        payload = WriteCloudPayload(saved);
    } else {
        // Load fills the legacy record from what is stored, so the current record has to be saved
        // first.
        Record().Save();
        SavePlayerData legacy;
        legacy.Load();
        legacy.playerName = name;
        payload = WriteLegacyPayload(legacy);
    }
    // A result that counts as true means that the write failed.
    EXPECT_FALSE(platform::WriteFileSafely(game.device().DataFolder() + "/saved-games/Brought/payload", payload));
    game.Press("Show(Option)");
    game.Press("Option.ButtonDown(4)");
    game.Press("SavedGames.Pick");
    // The main stage is also the scene being left. Without a frame in between, the wait could be
    // over before the loading has begun.
    game.Frames(1);
    game.WaitForScene(SceneName::Main);
    return game;
}

// The limit counts code points, not bytes, and cuts between whole letters. A letter with two marks
// is three code points, so 21 of them make 63 and a 22nd would make 66, past 64. Plain "Fenn" fits
// 16 times exactly.
TEST(DuelEntry, ANameBroughtBackOverTheLimitIsHeldToItByWholeLettersAndShapedInShortPieces) {
    struct Case {
        const char* what;
        std::string name;
        std::string held;
    };
    const std::vector<Case> cases = {
        {"Latin with marks", Repeated("n\u0303\u0301", 100), Repeated("n\u0303\u0301", 21)},
        {"Arabic with marks", Repeated("\u0628\u0651\u0650", 100), Repeated("\u0628\u0651\u0650", 21)},
        {"plain letters", Repeated("Fenn", 300), Repeated("Fenn", 16)},
        // A letter that carries its marks past the limit alone is left out whole.
        {"a Latin letter with 10,000 accents", "Zoe" + Repeated("\u0301", 10'000), "Zo"},
        {"an Arabic letter with 10,000 marks", "محمد" + Repeated("\u064e", 10'000), "محم"},
        // One within the limit is kept to the byte, even where those are not all UTF-8.
        {"a name within the limit", Repeated("Fenn\xff", 12), Repeated("Fenn\xff", 12)},
    };
    for (const Case& example : cases) {
        for (const NameSource source : kNameSources) {
            SCOPED_TRACE(
                fmt::format("{} from {}", example.what, kNameSourceNames.at(static_cast<std::size_t>(source))));
            Game game = WithNameFrom(source, example.name);
            // The name has to be cut as soon as it is back, before any duel makes use of it.
            EXPECT_EQ(Record().playerName, example.held);
            EnterDuel(game);
            const Text& plate = *Hub().player->GetHeroScript().playerName;
            EXPECT_EQ(plate.Get(), example.held);

            // Drawn, from pieces that the shaper takes in a moment.
            DrawList list;
            game.world().Draw(list);
            // Laid out as the plate does it, with its own font and style, because the glyphs tell
            // which piece of text each was shaped from.
            const TextLayout layout = LayOutText(*game.world().fonts(), plate.Get(), plate.style, std::nullopt);
            for (const TextLayout::Glyph& glyph : layout.glyphs) {
                EXPECT_LE(glyph.cluster.size(), platform::kLongestShaped);
            }
            EXPECT_THAT(game.Problems(), IsEmpty());
        }
    }
}

// The language is part of the record that the game starts with, so each language needs a new game
// and its own fonts.
TEST(DuelEntry, ATypedBackslashIsTheWonSignOnlyInKorean) {
    for (const PhoneLanguage language : {PhoneLanguage::English, PhoneLanguage::Korea, PhoneLanguage::Thailand}) {
        SCOPED_TRACE(Index(language));
        Game game = Reborn({.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", Index(language)}}});
        Fonts& fonts = *game.world().fonts();
        // Compares the drawn shapes rather than the characters. Trimming takes off the empty
        // margins, so that a different placing of the same shape does not count.
        const bool won = fonts.Rasterise(U"\\", 40).Trimmed().ink == fonts.Rasterise(U"₩", 40).Trimmed().ink;
        EXPECT_EQ(won, language == PhoneLanguage::Korea);
    }
}

// From 190 a gain of 25 gives 215. Silver begins at 200, hence the new tier and the 15 of 300 on
// the gauge.
TEST(Duel, AWinPaysAFifthALevelAndPointsAndItsVideoPaysAgain) {
    Game game = Duellist({{"pvpRating", 190}});
    FightToTheEnd(game);
    // Kept as a reference, so the checks after the video and after the change of scene read the
    // values of that moment.
    const PlayerFields& record = game.Record();
    EXPECT_EQ(record.gold, 12'000);
    EXPECT_EQ(record.level, 121);
    for (const char* text :
         {"You won 2,000 gold!", "Rating: 25 points gained!", "Silver is your new tier", "15 / 300"}) {
        EXPECT_THAT(game.Texts(), Contains(text));
    }

    game.Press(kVideo);
    WatchVideo(game);
    // The video pays the same 2,000 once more, while the text gives the sum of both payments. With
    // the button gone it cannot be paid a third time.
    EXPECT_EQ(record.gold, 14'000);
    EXPECT_TRUE(game.Shows("You won 4,000 gold!"));
    EXPECT_FALSE(game.HasButton(kVideo));

    game.Press(kLeave);
    game.WaitForScene(SceneName::Main);
    // Leaving must not pay again what the result window has already paid.
    EXPECT_EQ(record.gold, 14'000);
    EXPECT_EQ(record.pvpRating, 215);
    EXPECT_EQ(std::tie(record.pvPNum, record.pvPWinNum, record.pvPGuildWinNum, record.pvPLoseNum),
              std::tuple(1, 1, 0, 0));
    EXPECT_EQ(record.questList.at(Quests::DuelWins.first)->num, 1);
    // The wait before the next duel is already running down, hence the tolerance.
    EXPECT_NEAR(record.pvpWaitTime, 120, 1);
    EXPECT_TRUE(record.pvpSeasonSitIn);
}

// The stake of 1,000 is gone as soon as the duel is lost, and the rating falls from 300 to 289.
// The refund returns the gold but not the points.
TEST(Duel, ALossTakesATenthWhichOnlyAFinishedVideoRefunds) {
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished);
        Game game = Duellist({{"pvpRating", 300}});
        IdleToTheEnd(game);
        EXPECT_EQ(game.Record().gold, 9'000);
        EXPECT_TRUE(game.Shows("Rating: -11 points!"));

        game.Press(kVideo);
        (finished ? WatchVideo : SkipVideo)(game);
        game.Frames(2);
        EXPECT_EQ(game.Shows("You got your gold back!"), finished);
        // A video broken off leaves its button, so the player can try again.
        EXPECT_EQ(game.HasButton(kVideo), !finished);

        game.Press(kLeave);
        game.WaitForScene(SceneName::Main);
        EXPECT_EQ(game.Record().gold, finished ? 10'000 : 9'000);
        EXPECT_EQ(game.Record().pvpRating, 289);
        EXPECT_EQ(game.Record().level, 120);
        EXPECT_EQ(game.Record().pvPLoseNum, 1);
    }
}

// A guild win has its own count and its own quest and leaves the solo wins at zero, while a guild
// loss goes into the same count as a solo loss.
TEST(Duel, AGuildDuelBringsBothGuildsAndCountsByItself) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        Game game = Duellist({{"pvpRating", 2500}}, DuelKind::Guild);
        const auto heroes = game.FindAll<PartyHero>();
        const auto isOurs = [](const Ref<PartyHero>& hero) { return hero->playerOwnership; };
        EXPECT_EQ(std::count_if(heroes.begin(), heroes.end(), isOurs), 1) << "the dog";
        // Our side has one party hero, so a greater total means that the opponent brought some
        // too.
        EXPECT_GT(heroes.size(), 1u);

        (won ? FightToTheEnd : IdleToTheEnd)(game);
        game.Press(kLeave);
        game.WaitForScene(SceneName::Main);
        const PlayerFields& record = game.Record();
        EXPECT_EQ(record.gold, won ? 12'000 : 9'000);
        EXPECT_EQ(std::tie(record.pvPWinNum, record.pvPGuildWinNum, record.pvPLoseNum), std::tuple(0, won, !won));
        EXPECT_EQ(record.questList.at(Quests::GuildDuelWins.first)->num, won);
        // The flag has to be down again on the main stage, or the next duel could be taken for a
        // guild duel.
        EXPECT_FALSE(Hub().guildPvp);
    }
}

// Before the result, leaving adds a loss but touches neither gold nor rating. Once the result
// stands, the win is kept whole: 12,000 gold and a rating of 322.
TEST(Duel, LeavingBeforeTheEndIsStoredAsALossButCostsNothing) {
    enum Moment { Countdown, Fight, Result };
    for (const Moment moment : {Countdown, Fight, Result}) {
        for (const bool quit : {false, true}) {
            SCOPED_TRACE(fmt::format("moment {}, quit {}", Index(moment), quit));
            Game game = Reborn({.set = {{"pvpRating", 300}}});
            EnterDuel(game);
            game.Record().gold = 10'000;
            // Without this call the countdown is still running when the duel is left.
            if (moment != Countdown) BeginRun(game);
            if (moment == Result) FightToTheEnd(game);

            if (quit) {
                game.Restart();
            } else {
                game.Back();
            }
            game.WaitForScene(SceneName::Main);
            // A duel left in the middle must not hand its time scale or a stopped game on to the
            // main stage.
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_TRUE(Hub().gamePlaying);
            // Going back keeps the game in memory, so it is killed here to make the checks read
            // what was stored. The other way has already restarted it.
            if (!quit) game.KillAndRestart();
            EXPECT_EQ(game.Record().pvPLoseNum, moment == Result ? 0 : 1);
            EXPECT_EQ(game.Record().pvpRating, moment == Result ? 322 : 300);
            EXPECT_EQ(game.Record().gold, moment == Result ? 12'000 : 10'000);
        }
    }
}

TEST(Duel, ALentBodyFightsToTheEndAndItsTimeGoesOnAfterwards) {
    Game game = Reborn();
    game.Wait(1.1);
    game.Press(kDuelButton);
    game.Press(kSolo);
    // The body is lent once the main stage is left, so that none of its four seconds run out
    // there.
    game.WaitUntil("the main stage is left", [&] { return game.Scene() == SceneName::Loading; });
    Hub().charactorChange = true;
    Hub().charactorChangeType = BodyId::Scholar;
    Hub().charactorChangeTime = 4;
    game.WaitForScene(SceneName::Duel);
    IdleToTheEnd(game);
    EXPECT_EQ(Hub().player->GetHeroScript().objectIdx, BodyId::Scholar);

    game.Press(kLeave);
    game.WaitForScene(SceneName::Main);
    // Two seconds are fewer than the four that were lent and six in all are more, so the time must
    // have stood still during the duel and run on after it.
    game.Wait(2);
    EXPECT_EQ(Hub().player->GetHeroScript().objectIdx, BodyId::Scholar);
    game.Wait(4);
    EXPECT_EQ(Hub().player->GetHeroScript().objectIdx, BodyId::Knight);
}

TEST(Duel, HigherTiersMeetOnlyTheStrongerOpponents) {
    struct Case {
        int rating;
        std::set<int> bodies;
        /// Below the player's: the novices' row reaches 2, the others 1.
        int lowestLevel;
    };
    Game game = Duellist();
    // The ratings stand on both sides of the step at 2500 and then at the start of two higher
    // tiers. The player is at level 120, so 118 is two below.
    for (const Case& tier : {Case{2499, {0, 1, 2, 3}, 118}, Case{2500, {0, 1, 2, 3}, 119}, Case{4500, {1, 2, 3}, 119},
                             Case{7500, {2, 3}, 119}}) {
        game.Record().pvpRating = tier.rating;
        std::set<int> bodies;
        std::set<std::string> levels;
        for (int draw = 0; draw < 100; ++draw) {
            // Draws a new opponent each time. A hundred draws are meant to bring up every body and
            // the lowest level that the tier allows.
            game.Find<PlayBattle>()->SetUI();
            bodies.insert(Hub().playerAI->selectObject);
            levels.insert(Hub().playerAI->GetHeroScript().playerLevel->Get());
        }
        EXPECT_EQ(bodies, tier.bodies) << tier.rating;
        // The set sorts the levels as text, which finds the lowest because they all have three
        // digits. "Lv.99" would sort after "Lv.118".
        EXPECT_EQ(*levels.begin(), fmt::format("Lv.{}", tier.lowestLevel)) << tier.rating;
    }
}

TEST(Duel, EveryKindOfShotCrossesTheArenaInBothDirections) {
    constexpr int kVolley = 20;
    Game game = Duellist();
    HeroObject& ours = Hub().player->GetHeroScript();
    HeroObject& theirs = Hub().playerAI->GetHeroScript();
    // The opponent must not shoot by itself, or its shots would be counted with the volleys.
    theirs.AutoAttack(false);
    const auto fireVolley = [&](HeroObject& shooter, HeroObject& target) {
        int hits = 0;
        int ownHits = 0;
        // Both callbacks hold references to local counters, so they are cleared before the lambda
        // returns.
        target.onHit = [&hits] { ++hits; };
        shooter.onHit = [&ownHits] { ++ownHits; };
        for (int shot = 0; shot < kVolley; ++shot) shooter.ShootBullet();
        // Read before the wait, while the shots are still in the air to be found.
        const BulletType kind = game.Find<Bullet>()->bulletType;
        game.Wait(1.3);
        EXPECT_EQ(hits, kVolley) << "kind " << Index(kind) << ", ours " << shooter.playerCtrl;
        EXPECT_EQ(ownHits, 0);
        target.onHit = shooter.onHit = {};
        return kind;
    };

    std::set<BulletType> ourKinds;
    std::set<BulletType> theirKinds;
    // Tries one weapon after another until both sides have fired three kinds, and gives up after
    // 160 rounds. The counts after the loop tell which of the two ended it.
    for (int round = 0; round < 160 && (ourKinds.size() < 3 || theirKinds.size() < 3); ++round) {
        game.Record().mountWeapon = round;
        // This also hands the opponent another weapon.
        theirs.SetPvp(kCurrencyCap, 0);
        ours.SetPvp(kCurrencyCap, 0);
        ourKinds.insert(fireVolley(ours, theirs));
        theirKinds.insert(fireVolley(theirs, ours));
    }
    EXPECT_EQ(ourKinds.size(), 3u);
    EXPECT_EQ(theirKinds.size(), 3u);
}

// The gauge counts from the start of the tier: 6000 is 1500 into Master, which starts at 4500, so
// half of 3000. At 9999 it is 2499 of 2500, or 0.9996, although the text gives the whole rating.
TEST(Rating, TheTierWindowShowsTheWayThroughTheTier) {
    struct Case {
        int rating;
        PvpRatingType tier;
        const char* text;
        float fill;
    };
    // The stored month has to be that of the game's clock, or the season would end before the
    // window is looked at.
    Game game = Veteran({.set = {{"pvpSeasonSitIn", true}, {"pvpSeasonMonth", 5}}});
    for (const Case& standing :
         {Case{199, PvpRatingType::Bronze, "199 / 200", 0.995f}, Case{200, PvpRatingType::Silver, "0 / 300", 0},
          Case{6000, PvpRatingType::Master, "1500 / 3000", 0.5f},
          Case{9999, PvpRatingType::Challenger, "9999", 0.9996f},
          Case{10'000, PvpRatingType::Challenger, "- MAX -", 1}}) {
        SCOPED_TRACE(standing.rating);
        game.Record().pvpRating = standing.rating;
        game.Press("PvpSymbolSelect.ButtonDown");
        game.Frames(2);
        EXPECT_EQ(game.Find<PvpRatingGuage>()->guageText->Get(), standing.text);
        EXPECT_FLOAT_EQ(game.Find<PvpRatingGuage>()->guage->Fill(), standing.fill);
        const auto& highlights = game.Find<BattleRatingExplainPopUpWIndow>()->selectRatingImg;
        for (int tier = 0; tier < static_cast<int>(highlights.size()); ++tier) {
            // The highlight of the standing's tier is shown and those of the others are not.
            EXPECT_EQ(highlights[tier]->IsShown(), tier == Index(standing.tier));
        }
        EXPECT_TRUE(game.Shows("Season countdown: 16 Day"));
        game.Back();
    }
}

TEST(Rating, ANewMonthPaysTheSeasonOnceHoweverItsWindowGoes) {
    // The last way kills the game with the window still open, and the window has to come back to
    // be hidden.
    const std::vector<std::function<void(Game&)>> ways{[](Game& game) { game.Press("Hide"); }, &Game::Back,
                                                       &Game::Restart,
                                                       [](Game& game) {
                                                           game.KillAndRestart();
                                                           game.Wait(0.5);
                                                           game.Press("Hide");
                                                       }};
    for (const auto& dismiss : ways) {
        Game game = Veteran({.set = {{"pvpRating", 600}, {"pvpSeasonSitIn", true}, {"pvpSeasonMonth", 4}}});
        game.Wait(0.5);
        EXPECT_TRUE(game.Shows("500,000,000 gold is yours!"));
        // 600 lies past Silver, which ends at 500, so it is the third tier, counted from zero.
        EXPECT_EQ(game.Find<PvpSymbolSelect>()->mainImage->sprite->name, "emblems/2");

        dismiss(game);
        EXPECT_EQ(game.Find<PvpSymbolSelect>()->mainImage->sprite->name, "emblems/none");
        // A second start from the stored record would show the window or pay the gold again if the
        // end of the season had not been saved.
        game.KillAndRestart();
        game.Wait(0.5);
        EXPECT_FALSE(game.Shows("is yours!"));
        EXPECT_NEAR(game.Record().gold, 500'000'000, 1000) << "but for what the dummy drops";
        EXPECT_EQ(game.Record().pvpRating, 0);
    }
}

// Works on its own copy. Within a month the hour is kept. Across the 1st it is not: January 1,
// 2027 at 0:05 becomes December 31, 2026, with the time of day at its default.
DateTime DayBefore(DateTime day) {
    if (--day.day > 0) return day;
    day = day.month == 1 ? DateTime{day.year - 1, 12} : DateTime{day.year, day.month - 1};
    day.day = day.DaysInMonth();
    return day;
}

TEST(Rating, ASeasonEndsOnceAsTheCalendarMovesOnPastItAndNotAsTheClockGoesBack) {
    struct Case {
        const char* what;
        /// 0 for a record kept without it.
        int storedYear;
        int storedMonth;
        DateTime today;
        bool ends;
    };
    // Each case sets a stored season against today's date. Without a year only the month can be
    // compared, so the same month a year on does not count as an end.
    const Case cases[] = {
        {"the same month", 2026, 12, {2026, 12, 20, 12}, false},
        {"the next month", 2026, 12, {2027, 1, 1, 0, 5}, true},
        {"a year on", 2026, 12, {2027, 12, 10, 12}, true},
        {"ten years on", 2026, 12, {2036, 12, 10, 12}, true},
        {"a day back", 2026, 12, {2026, 11, 30, 12}, false},
        {"a month back", 2026, 12, {2026, 11, 15, 12}, false},
        {"a time zone back across the 1st", 2027, 1, {2026, 12, 31, 23, 55}, false},
        {"no year, in its month", 0, 12, {2026, 12, 20, 12}, false},
        {"no year, a month on", 0, 12, {2027, 1, 5, 12}, true},
        {"no year, its month a year on", 0, 12, {2027, 12, 5, 12}, false},
    };
    constexpr int kPlatinum = 1200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::PreferenceEntries record{
            {"pvpRating", kPlatinum}, {"pvpSeasonSitIn", true}, {"pvpSeasonMonth", c.storedMonth}};
        // A record without a year lacks the entry altogether, rather than holding a zero.
        if (c.storedYear != 0) record.insert({"pvpSeasonYear", c.storedYear});
        Game game = Veteran({.set = record, .date = c.today});
        game.Wait(0.5);
        const bool ended = game.Shows("2,500 Derad is yours!");
        EXPECT_EQ(ended, c.ends);
        if (ended) game.Press("Hide");
        // A record without a year takes today's even if no season ends. A clock that went back
        // leaves the stored season alone: January 2027 stays so on December 31, 2026.
        const bool movesOn = c.ends || c.storedYear == 0;
        EXPECT_EQ(std::pair(game.Record().pvpSeasonYear, game.Record().pvpSeasonMonth),
                  movesOn ? std::pair(c.today.year, c.today.month) : std::pair(c.storedYear, c.storedMonth));

        // A duel in the season held now, then the clock goes back a day and returns.
        game.Record().pvpSeasonSitIn = true;
        // An ended season has taken the rating away, so it is set again to give a wrong second
        // ending something to pay for.
        game.Record().pvpRating = kPlatinum;
        // On the 1st, the day before falls in the month before, so the clock crosses the border
        // backwards and then forwards again.
        for (const DateTime day : {DayBefore(c.today), c.today}) {
            game.SetDate(day);
            game.Restart();
            game.Wait(0.5);
            EXPECT_FALSE(game.Shows("is yours!")) << day.year << "-" << day.month << "-" << day.day;
        }
        EXPECT_EQ(game.Record().pvpRating, kPlatinum);
        EXPECT_NEAR(game.Record().derad, c.ends ? 2500 : 0, 100) << "but for what the dummy drops";
    }
}

TEST(Rating, TheSeasonOfADuelEndsWhenTheYearTurnsDuringPlay) {
    // The length of play within which a change of date has to be noticed.
    constexpr double kCheckSeconds = 61;
    Game game = Reborn({.set = {{"level", 120}}, .date = DateTime{2024, 12, 31, 23}});
    EnterDuel(game);
    BeginRun(game);
    FightToTheEnd(game);
    game.Press(kLeave);
    game.WaitForScene(SceneName::Main);
    ASSERT_TRUE(game.Record().pvpSeasonSitIn);
    ASSERT_GT(game.Record().pvpRating, 0);
    // The clock starts an hour before midnight, so this wait stays within the old year and shows
    // that the season does not end early.
    game.Wait(kCheckSeconds);
    EXPECT_FALSE(game.Shows("is yours!")) << "the season has not ended yet";

    // No restart follows, so the running game has to notice the new year by itself.
    game.SetDate({2025, 1, 1, 0});
    game.WaitUntil(
        "the season ends", [&] { return game.Shows("10,000,000 gold is yours!"); }, kCheckSeconds);
    // Read while the window is still open, since the gold is paid when it is hidden.
    const std::int64_t gold = game.Record().gold;
    game.Press("Hide");
    EXPECT_NEAR(game.Record().gold - gold, 10'000'000, 1000) << "but for what the dummy drops";
    EXPECT_EQ(game.Record().pvpRating, 0);
    EXPECT_FALSE(game.Record().pvpSeasonSitIn);

    game.KillAndRestart();
    game.Wait(kCheckSeconds);
    EXPECT_FALSE(game.Shows("is yours!"));
    // December is over and January is stored, so the new start finds no season left to end.
    EXPECT_EQ(game.Record().pvpSeasonMonth, 1);
}

}  // namespace
}  // namespace game
