/*
 * Plays the game with hired and guild heroes beside the player and checks what they earn, whom
 * they hit and when they leave. Most tests start from saved preferences made by the helpers below,
 * silence the player's own hero so that the results come from the allies alone, and let game time
 * pass. Hired heroes have a row in the party data and a time that runs out; guild heroes have a
 * level and stay. The duel tests put guild heroes on the opponent's side as well.
 */
#include <set>

#include "battle/heroes/guage.h"
#include "battle/heroes/thief.h"
#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "core/flow/pause.h"
#include "core/registries/registries.h"
#include "engine/ui/image.h"
#include "scenes/stage/bodies.h"
#include "support/empty_field.h"
#include "support/gated_modes.h"
#include "support/shop.h"

namespace game {
namespace {

using Who = GuildHeroKinds;

constexpr int kGuildSize = 14;
constexpr int kGuildLevel = 4;
constexpr double kLongHire = 500;

int PartyRow(Who who) {
    // Party rows start one kind later than guild rows, so the kind numbered 0 can be in the guild
    // but cannot be hired.
    return Index(who) - 1;
}

platform::PreferenceEntries Hired(Who who, double seconds = kLongHire) {
    return {{fmt::format("PartyInfoDatabuy{}", PartyRow(who)), 1},
            {fmt::format("PartyInfoDatatime{}", PartyRow(who)), static_cast<float>(seconds)}};
}

platform::PreferenceEntries Owned(Who who) {
    return {{fmt::format("GuildInfoDatabuy{}", Index(who)), 1},
            {fmt::format("GuildInfoDatalevel{}", Index(who)), kGuildLevel}};
}

platform::PreferenceEntries Everyone() {
    platform::PreferenceEntries record;
    // Starts at 1 because kind 0 has no party row. This gives 13 hired heroes and 13 of the guild.
    for (int i = 1; i < kGuildSize; ++i) {
        record.merge(Hired(static_cast<Who>(i), 250));
        record.merge(Owned(static_cast<Who>(i)));
    }
    return record;
}

/// The player's hero stops attacking by itself, and the doll lasts.
void LeaveItToTheAllies() {
    Hub().player->GetHeroScript().DeafultAutoAttack(false);
    // Single precision holds whole numbers of this size exactly, so single points lost can still
    // be counted.
    Record().trainningDollCurHP = 1e6;
}

std::int64_t FlatDamage(Who who) {
    // With an upgrade power of 4 a blow does five times the basic amount.
    return Hub().GetAIDamageAmount() * (1 + Hub().GetGuildUpgradePower(Index(who)));
}

HeroObject& MeetRival() {
    Hub().playerAI = Build([](Object& scene) { AddOpponent(scene); }).FindInChildren<PlayerAI>();
    return Hub().playerAI->GetHeroScript();
}

// The limits are averages over a whole spell, not for a single attack.
struct Attacker {
    const char* name;
    Who who;
    /// How many hits an attack lands on the doll, on average. Scattered shots may miss.
    double fewestHits = 1;
    double mostHits = 1;
};

class EachAttacker : public testing::TestWithParam<std::tuple<Attacker, bool>> {
protected:
    const Attacker& attacker = std::get<0>(GetParam());
    const bool hired = std::get<1>(GetParam());

    platform::PreferenceEntries Alone() const { return hired ? Hired(attacker.who) : Owned(attacker.who); }
};

// Runs two spells in a row, so that an attacker that slows down or stops after its first minutes
// is noticed.
TEST_P(EachAttacker, EarnsItsShareAtItsRhythmMinuteAfterMinute) {
    Game game = AtTheDoll(Alone());
    LeaveItToTheAllies();
    const PartyData::Attribute row = *Hub().GetPartyHeroData(PartyRow(attacker.who));
    // The two kinds earn by different rules: a hired hero a share of the player's gold amount by
    // its row's power, a guild hero its flat damage.
    const std::int64_t goldPerHit = hired ? Scaled(Hub().GetGoldAmount(), row.power) : FlatDamage(attacker.who);
    constexpr double kSpell = 120;
    // One attack takes the cooldown plus one frame. The party row gives the cooldown for the guild
    // hero too.
    const double attacks = kSpell / (row.coolTime + 1.0 / Game::kFramesPerSecond);

    for (int spell = 0; spell < 2; ++spell) {
        const float dollHp = Record().trainningDollCurHP;
        const std::int64_t gold = Record().gold;
        game.Wait(kSpell);
        // A hit costs the doll one point however strong it is, so the points lost are the number
        // of hits.
        const auto hits = static_cast<int>(dollHp - Record().trainningDollCurHP);
        // With 40 attacks expected, a hero of one hit each must land 39 to 42, and the Ninja 135
        // to 213. The slack covers attacks cut off at either end of the spell.
        EXPECT_GE(hits, (attacks - 1.5) * attacker.fewestHits);
        EXPECT_LE(hits, (attacks * 1.04 + 1) * attacker.mostHits);
        // Exact, unlike the number of hits: every hit on the doll must pay the same, and nothing
        // else may earn.
        EXPECT_EQ(Record().gold - gold, hits * goldPerHit);
    }
}

TEST_P(EachAttacker, ReachesMonstersOnBothSidesOfTheRoad) {
    Game game = OnAnEmptyField(Alone());
    LeaveItToTheAllies();
    // Far more than the allies can take off in the time, so the monster is still there to be
    // compared after the hit.
    constexpr std::int64_t kHp = 1'000'000'000;
    for (const float y : {-2.f, -1.f}) {
        EnemyObject& monster = Send(0, kHp, {5, y, 0});
        monster.StopObject(1000);
        game.WaitUntil(
            "a hit", [&] { return monster.CurrentHp() < kHp; }, 30);
        // Removed before the next one comes, which leaves the hero only the other side of the road
        // to aim at.
        monster.object().Destroy();
    }
}

// Ten attackers, each hired and owned, make twenty cases of either test. The thief, the dog and
// the supporters do not attack in this way and have tests of their own.
INSTANTIATE_TEST_SUITE_P(
    Allies, EachAttacker,
    testing::Combine(testing::Values(Attacker{"Magician", Who::Magician}, Attacker{"Archer", Who::Archer},
                                     Attacker{"Fighter", Who::Fighter}, Attacker{"Ninja", Who::Ninja, 3.5, 5},
                                     Attacker{"Warrior", Who::Warrior}, Attacker{"Angel", Who::Angel, 5, 12},
                                     Attacker{"Rambo", Who::Rambo}, Attacker{"Iman", Who::Iman},
                                     Attacker{"OnePun", Who::OnePun}, Attacker{"Hulk", Who::Hulk}),
                     testing::Bool()),
    [](const auto& test) {
        // Gives names such as HiredNinja and OwnedNinja; without the prefix the two would clash.
        return fmt::format("{}{}", std::get<1>(test.param) ? "Hired" : "Owned", std::get<0>(test.param).name);
    });

TEST(Allies, TheThiefHidesAtTheDollAndBringsItsOwnRowsDeradHome) {
    for (const bool hired : {true, false}) {
        Game game = AtTheDoll(hired ? Hired(Who::Thief) : Owned(Who::Thief));
        LeaveItToTheAllies();
        // A hired thief brings the amount of its party row and an owned one that of its guild row,
        // so a mix-up of the tables shows.
        const int loot = hired ? Hub().GetPartyHeroData(PartyRow(Who::Thief))->soulStone
                               : Hub().GetGuildHeroData(Index(Who::Thief))->soulStone;
        const Thief& thief = *game.Find<Thief>();
        game.Wait(6);
        EXPECT_EQ(thief.thiefBacking->opacity, 0);
        EXPECT_LT(thief.object().Position().x, game.Find<EnemyObject>()->object().Position().x);
        // It is still in hiding after 6 s, and the loot counts only once it is home.
        EXPECT_EQ(Record().derad, 0);

        // The doll cuts the 4 s out and the 6 s home short, but not the 10 s in hiding.
        game.Wait(174);
        // By now 180 s have passed. Full trips of 4 + 10 + 6 = 20 s would make nine; the shortened
        // ways leave room for ten or eleven.
        EXPECT_THAT(Record().derad, testing::AnyOf(10 * loot, 11 * loot));
        EXPECT_EQ(Record().gold, 0);
    }
}

TEST(Allies, TheDogKeepsToTheFieldAndGoesOnBarkingAndDigging) {
    Game game = Veteran({.set = {{"trainningDollCurModel", 0}}});
    LeaveItToTheAllies();
    const Object& dog = game.Find<StalDog>()->object();
    for (int spell = 0; spell < 2; ++spell) {
        const std::int64_t gold = Record().gold;
        const std::int64_t derad = Record().derad;
        const int shots = game.TimesPlayed("voices/bark_attack");
        for (int second = 0; second < 240; ++second) {
            // Looks every second, since the dog could leave the field and be back by the end of
            // the spell.
            game.Wait(1);
            ASSERT_LT(std::abs(dog.Position().x), 7.3);
            ASSERT_NEAR(dog.Position().y, -2.83, 0.01) << "digging must not leave it tilted";
        }
        // Chance decides when it attacks, so anything from 15 to 39 shots in 240 s will do.
        EXPECT_NEAR(game.TimesPlayed("voices/bark_attack") - shots, 27, 12);
        EXPECT_GT(Record().gold, gold);
        EXPECT_GT(Record().derad, derad);
    }
    // All the gold must have come in whole blows of the dog.
    EXPECT_EQ(Record().gold % FlatDamage(Who::StalDog), 0);
    // One bark in 16.25 s on average makes about 29.5 in the two spells together.
    EXPECT_NEAR(game.TimesPlayed("voices/bark"), 480 / 16.25, 5);
}

TEST(Allies, SupportersKeepTheirOwnFlagsRaisedWhileTheyAreThere) {
    // LuckyGuy is there twice, hired for 5 s and in the guild, to show that the one leaving does
    // not lower the flag of the other.
    platform::PreferenceEntries record = Hired(Who::LuckyGuy, 5);
    record.merge(Hired(Who::Inni, 10));
    record.merge(Owned(Who::LuckyGuy));
    Game game = AtTheDoll(record);
    const auto flags = [] {
        return std::array{Hub().partyLuckyGuy, Hub().partyInni, Hub().guildLuckyGuy, Hub().guildInni};
    };
    EXPECT_THAT(flags(), testing::ElementsAre(true, true, true, false));
    game.Wait(6);
    // After 6 s only the hired LuckyGuy has run out of time.
    EXPECT_THAT(flags(), testing::ElementsAre(false, true, true, false));

    Hub().GetGuildInfoData(Index(Who::Inni))->buy = 1;
    Hub().PlaceGuildHero(Index(Who::Inni));
    game.Wait(5);
    // 11 s are now over, which ends the 10 s hire of Inni, while the one just placed in the guild
    // has raised its own flag.
    EXPECT_THAT(flags(), testing::ElementsAre(false, false, true, true));
    LoadScene(SceneName::Main);
    game.WaitUntil("the loading scene", [&] { return game.Scene() == SceneName::Loading; });
    // The flags live in the hub, which outlasts the scene, so the heroes must lower them as they
    // go.
    EXPECT_THAT(flags(), testing::Each(false));
}

TEST(Allies, AGuildHulkStrikesAsHardAsWhenItWasPlaced) {
    platform::PreferenceEntries record = Owned(Who::Hulk);
    record.insert({"gold", 1'000'000});
    Game game = OnAnEmptyField(record);
    LeaveItToTheAllies();
    // Kept from before the purchase, as FlatDamage follows the player's strength and will rise.
    const std::int64_t placed = FlatDamage(Who::Hulk);
    constexpr std::int64_t kHp = 1'000'000'000'000;
    EnemyObject& monster = Send(0, kHp, {5, -1.5f, 0});
    monster.StopObject(1000);
    // Waits for the next loss of health and returns its size.
    const auto blow = [&] {
        const std::int64_t hp = monster.CurrentHp();
        game.WaitUntil(
            "a blow", [&] { return monster.CurrentHp() < hp; }, 30);
        return hp - monster.CurrentHp();
    };
    EXPECT_EQ(blow(), placed);

    OpenShop(game, StoreType::WeaponShop);
    game.Press("WeaponStoreBtn.Buy", 1);
    game.Press("Hide");
    // Without this rise the last check would prove nothing, as old and new damage would be equal.
    ASSERT_GT(FlatDamage(Who::Hulk), placed);
    EXPECT_EQ(blow(), placed);
}

TEST(Allies, GuildDamageStopsAtTheLimitInsteadOfOverflowing) {
    Game game = OnAnEmptyField(Owned(Who::Warrior));
    LeaveItToTheAllies();
    // Even a basic damage of 10 would now make 1e19, beyond the 9.22e18 or so that 64 signed bits
    // hold.
    Hub().guildUpgradeData.list.at(Index(Who::Warrior)).power = 1e18f;
    // The health lies just under that limit, so only blows near it can kill in 10 s; a sum that
    // wrapped round to a negative one would not. Held as a Ref, because it is asked about after
    // the monster has gone.
    const Ref<EnemyObject> monster = Send(0, 9'000'000'000'000'000'000, {5, -1.5f, 0});
    monster->StopObject(1000);
    game.WaitUntil(
        "the monster's death", [&] { return !monster; }, 10);
}

TEST(Hire, CountsOnlyRunningPlayOutlastsScenesAndRestartsAndEndsWithASave) {
    Game game = AtTheDoll(Hired(Who::Magician, 30));
    const auto hire = [] { return *Hub().GetPartyInfoData(PartyRow(Who::Magician)); };
    const auto heroes = [&game] { return game.FindAll<PartyHero>().size(); };
    game.Wait(9.5);
    // Getting to the doll takes the other half second of the ten.
    EXPECT_NEAR(hire().time, 20, 0.2);
    EXPECT_NEAR(game.Find<PartyHero>()->timeUpGuage->guageImg->Fill(), 20 / Hub().GetPartyHeroData(0)->time, 0.001);

    Object& pause = Build([](Object& window) { window.Add<PauseWhileShown>(); });
    // A minute of pause is longer than the whole hire, so any time counted in it would end the
    // hire.
    game.Wait(60);
    pause.Hide();
    EXPECT_NEAR(hire().time, 20, 0.2);

    LoadScene(SceneName::Main);
    game.WaitForScene(SceneName::Main);
    game.Wait(5);
    game.Restart();
    // 5 s of play in the new scene bring 20 down to 15; neither loading nor the restart may take
    // more than the tolerance.
    EXPECT_NEAR(hire().time, 15, 0.4);
    game.Wait(14);
    // About one second of the hire is left here, and the next 2 s end it.
    EXPECT_EQ(heroes(), 2) << "with the dog";
    game.Wait(2);
    EXPECT_EQ(heroes(), 1);

    // Killed without an orderly end, the game knows only what was already saved, so the end of the
    // hire must have been saved when it came.
    game.KillAndRestart();
    EXPECT_EQ(hire().buy, 0);
    EXPECT_EQ(hire().time, 0);
    EXPECT_EQ(heroes(), 1);
}

TEST(Hire, WhenPlayStopsThePartyLeavesWithItsTimeSavedAndTheGuildStandsDown) {
    Game game = AtTheDoll(Everyone());
    LeaveItToTheAllies();
    // 13 hired and 13 of the guild.
    EXPECT_EQ(game.FindAll<PartyHero>().size(), 26);
    game.Wait(24);
    Hub().gamePlaying = false;
    game.Wait(15);
    // The hired half has left; the guild stays on the field but must earn nothing in the 30 s that
    // follow.
    EXPECT_EQ(game.FindAll<PartyHero>().size(), 13);
    const std::int64_t gold = Record().gold;
    game.Wait(30);
    EXPECT_EQ(Record().gold, gold);

    game.KillAndRestart();
    // The hired heroes return because they had time left; with the 13 of the guild and the dog
    // that makes 27.
    EXPECT_EQ(game.FindAll<PartyHero>().size(), 27);
    // Each hire was stopped at about 225.5 s, and the 15 s and 30 s without play took nothing from
    // it.
    for (const auto& hire : Record().partyInfoData) EXPECT_NEAR(hire->time, 250 - 24.5, 0.5);
}

TEST(GuildDuel, EachHeroStandsMirroredOnTheOpponentsSideAndHitsOnlyThePlayer) {
    Game game = OnAnEmptyField();
    LeaveItToTheAllies();
    int hitsOnHero = 0;
    int hitsOnRival = 0;
    MeetRival().onHit = [&] { ++hitsOnRival; };
    Hub().player->GetHeroScript().onHit = [&] { ++hitsOnHero; };
    // These five must not hit the opposing hero at all; the other nine must do so within 40 s.
    const std::set harmless{Who::Warrior, Who::Iman, Who::Thief, Who::LuckyGuy, Who::Inni};

    for (int i = 0; i < kGuildSize; ++i) {
        SCOPED_TRACE(Hub().GetGuildHeroData(i)->name);
        const bool hurts = !harmless.contains(static_cast<Who>(i));
        const auto watch = [&](Object& hero, int& hitsOnFoe, int& hitsOnLeader) {
            // The parameters refer to the two counters that the onHit handlers raise, so this
            // clears what the hero before left in them.
            hitsOnFoe = hitsOnLeader = 0;
            game.Wait(40);
            hero.Destroy();
            // Lets shots already in the air land before the count, and before the next hero could
            // be blamed for them.
            game.Wait(3);
            EXPECT_EQ(hitsOnFoe > 0, hurts);
            EXPECT_EQ(hitsOnLeader, 0);
        };
        Hub().PlaceGuildHero(i);
        Object& own = game.Find<PartyHero>()->object();
        const Vec3 home = own.Position();
        watch(own, hitsOnRival, hitsOnHero);

        Object& foe = Instantiate(Hub().guildHeroManager->opponentList.at(i));
        foe.SetParent(Hub().playerAI->object());
        foe.Find<PartyHero>()->Init(HeroOffset::Opponent, PartyHeroKind::guild, false);
        // The middle of the road is x = 0, so a hero at -3 on the player's side stands at 3 on the
        // other.
        EXPECT_NEAR(foe.Position().x, -home.x, 0.001);
        EXPECT_NEAR(foe.Position().y, home.y, 0.001);
        const std::int64_t derad = Record().derad;
        // The same watch with the roles swapped: now the player's hero is the foe and the rival
        // the leader.
        watch(foe, hitsOnHero, hitsOnRival);
        if (static_cast<Who>(i) == Who::Thief) {
            // A thief on the opponent's side must not bring its loot to the player's record.
            EXPECT_EQ(Record().derad, derad);
        }
    }
}

TEST(GuildDuel, InTheArenaTheOpponentsWholeGuildFacesThePlayerAndWinsWithoutHurtingItsOwnSide) {
    Game game = Reborn();
    // Equal limits take chance out of the number, so that every guild hero turns up.
    for (PvpData::Attribute& row : Hub().pvpData.list) row.guildMin = row.guildMax = kGuildSize;
    EnterDuel(game, DuelKind::Guild);
    HeroObject& rival = Hub().playerAI->GetHeroScript();
    // With the rival and the dog out of the fight, only the opponent's guild can bring the player
    // down.
    rival.AutoAttack(false);
    SendTheDogAway(game);
    game.Frames(1);

    const auto heroes = game.FindAll<PartyHero>();
    ASSERT_EQ(heroes.size(), kGuildSize);
    for (const Ref<PartyHero>& hero : heroes) {
        EXPECT_FALSE(hero->playerOwnership);
        EXPECT_GT(hero->object().Position().x, 0) << hero->object().name();
        // Its right points towards negative x, so it faces the player.
        EXPECT_LT(hero->object().Right().x, 0) << hero->object().name();
    }
    BeginRun(game);
    IdleToTheEnd(game);
    EXPECT_EQ(Hub().player->GetHeroScript().playerGuage->Fill(), 0);
    // A full gauge shows that no blow or shot struck the guild's own leader.
    EXPECT_EQ(rival.playerGuage->Fill(), 1);
}

TEST(GuildDuel, TheOpponentDrawsDifferentHeroesAndNoMoreThanThereAre) {
    Game game = OnAnEmptyField();
    MeetRival();
    // Asks for none, for some and for more than exist: the answers must be 0, 3 and 14.
    for (const int asked : {0, 3, 99}) {
        PvpData::Attribute& row = Hub().pvpData.list.at(0);
        row.guildMin = row.guildMax = asked;
        Hub().SetAIGuildHero({}, 0);
        std::multiset<std::string> kinds;
        for (const Ref<PartyHero>& hero : game.FindAll<PartyHero>()) {
            EXPECT_FALSE(hero->playerOwnership);
            // Asked before the name is added, so a second hero of the same kind is caught here.
            EXPECT_FALSE(kinds.contains(hero->object().name()));
            kinds.insert(hero->object().name());
            // Clears the field, as the next round counts every hero it finds.
            hero->object().Destroy();
        }
        EXPECT_EQ(kinds.size(), std::min(asked, kGuildSize));
        game.Frames(1);
    }
}

}  // namespace
}  // namespace game
