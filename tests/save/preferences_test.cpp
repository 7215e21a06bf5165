/*
 * Checks how the player record travels between its fields and the preference store: the keys and
 * value types a save writes, what a load brings back, and what it alters on the way. The tests
 * share the fixture's store, so the usual path is to load a record, change it, save it, and then
 * look at the raw entries or at a second record loaded from them. The last two tests send the
 * older record and the one-flag record through the same store.
 */
#include <ranges>

#include "save/save_player_data.h"
#include "save/save_player_temp_data.h"
#include "save/save_test.h"

namespace game {
namespace {

using StoredRecord = SaveTest;

TEST_F(StoredRecord, ANewPlayerHasOnlyANameALevelAndTheFirstOfEverything) {
    Loaded().Save();

    platform::PreferenceEntries notZero = Store().Entries();
    EXPECT_EQ(notZero.size(), 626);
    // Drops the entries that equal the default of their own type: zero, false or an empty text.
    // What remains is the short list of defaults that differ from that, so a new field with such a
    // default has to be added to the list below.
    std::erase_if(notZero, [](const auto& entry) {
        return std::visit([]<class T>(const T& value) { return value == T{}; }, entry.second);
    });
    const platform::PreferenceEntries expected = {{"version", 3},
                                                  {"playerName", std::string("똘아이용자")},
                                                  {"level", 1},
                                                  {"trainningDollCurModel", -1},
                                                  {"petDragonNum", -1},
                                                  {"CharacterInfoDatabuy0", 1},
                                                  {"GuildInfoDatabuy0", 1},
                                                  {"ItemWeaponKey0", 1},
                                                  {"ItemSheildKey0", 1},
                                                  {"ItemHelmetKey0", 1},
                                                  {"ItemCloakKey0", 1}};
    EXPECT_EQ(notZero, expected);
}

// Saved games are found again by these keys, so a field renamed in the code must keep its old one.
TEST_F(StoredRecord, EveryScalarKeepsItsKeyAndType) {
    // The number before each group is the position of the value's type in the preference variant:
    // 0 whole number, 1 64-bit number, 2 fraction, 3 flag, 4 text. A field that changes type fails
    // here even if its key stays, since an old entry would then hold another type than the code
    // reads.
    const std::pair<std::size_t, std::string_view> keys[] = {
        {0,
         "version level pellhamLink swordPower dirtyDance addCoin addRedPotion addBluePotion addGreenPotion "
         "addDeradPercent addSoulPercent addPotionPercent rebirth mountWeapon mountHelmet mountSheild mountCloak "
         "mountBody bossClearNum playTime muteSound petDragonNum pvpSeasonMonth accForce numberOfPartyMembers "
         "bossBattleNum pvPNum guildMemberLimitNumber trainningDollCurModel bossBattlePWinNum bossBattleLoseNum "
         "pvPWinNum pvPGuildWinNum pvPLoseNum princessWinNum dungeonAdmitNum bossBattlePopupWindow "
         "bossBattleDragonPopupWindow bossBattleStagePopupWindow princessPopupWindow deradPopupWindow "
         "pvpBattlePopupWindow pvpIDPopupWindow buyHeightWeapon buyHeightHelmet buyHeightSheild buyHeightCloak "
         "introView tutorialView introViewCount tutorialViewCount tutorialBossBattle initPhoneLanguageType "
         "dragonEggNum pvpRating pvpWinningStreak pvpLosingStreak"},
        {1, "exp gold derad accGold accDerad"},
        {2,
         "trainningDollCurHP trainningDollCurTimer feverGuage eventPdTime bossWaitTime pvpWaitTime princessWaitTime "
         "dungeonWaitTime soulStoneGroundWaitTime soulStoneFireWaitTime soulStoneWindWaitTime soulStoneWatherWaitTime "
         "soulStoneIceWaitTime soulStoneSkyWaitTime relic6WaitTime relic7WaitTime relic8WaitTime relic10WaitTime "
         "relic13WaitTime relic14WaitTime relic15WaitTime pet3WaitTime pet7WaitTime pet11WaitTime forcePower"},
        {3,
         "autoAttackBuy potionFairyBuy manaStoneFairyBuy weaponFairyBuy event2_0Popup event2_0PopupToday "
         "pvpSeasonSitIn weaponEffectAble initPhoneLanguage"},
        {4, "playerName"},
    };
    Loaded().Save();
    const platform::PreferenceEntries stored = Store().Entries();
    std::size_t count = 0;
    for (const auto& [type, names] : keys) {
        // Adjacent literals are joined as they stand, so a line that is followed by another must
        // end in a space. Without it two names would merge into one key that the store does not
        // have.
        for (const auto name : std::views::split(names, ' ')) {
            const std::string key(name.begin(), name.end());
            const auto entry = stored.find(key);
            // Must stop the test, because the next line reads through the iterator.
            ASSERT_NE(entry, stored.end()) << key;
            EXPECT_EQ(entry->second.index(), type) << key;
            ++count;
        }
    }
    // 57 + 5 + 25 + 9 + 1 names, so a name lost from the table while editing is noticed too.
    EXPECT_EQ(count, 97);
}

TEST_F(StoredRecord, EachListEndsUnderItsOwnKey) {
    SavePlayerNewData r = Loaded();
    Scramble(r);
    r.Save();

    // The number is the position of the list's last element, one less than its length: weapons run
    // from ItemWeaponKey0 to ItemWeaponKey159, which makes 160. As scrambled numbers differ from
    // field to field, a value found under the wrong prefix does not match.
    const std::tuple<std::string, int, platform::PreferenceValue> lasts[] = {
        {"couponUseTypeKey", 10, r.couponUseType.back()},
        {"relicKey", 15, r.relicList.back()},
        {"dragonKey", 11, r.dragonList.back()},
        {"QuestInfoDataNum", 19, r.questList.back()->num},
        {"CharacterInfoDatabuy", 3, r.characterList.back()->buy},
        {"CharacterInfoDataPermanentUse", 3, r.characterList.back()->PermanentUse},
        {"CharacterInfoDatatime", 3, r.characterList.back()->time},
        {"PartyInfoDatabuy", 12, r.partyInfoData.back()->buy},
        {"PartyInfoDatatime", 12, r.partyInfoData.back()->time},
        {"PartyInfoDatasolve", 12, r.partyInfoData.back()->solve},
        {"GuildInfoDatabuy", 13, r.guildInfoData.back()->buy},
        {"GuildInfoDatalevel", 13, r.guildInfoData.back()->level},
        {"ItemPotionKey", 2, r.itemPotionList.back()},
        {"ItemSoulStoneKey", 5, r.itemSoulStoneList.back()},
        {"itemSkillSoulStoneList", 5, r.itemSkillSoulStoneList.back()},
        {"ItemHelmetKey", 54, r.itemHelmetList.back()},
        {"ItemCloakKey", 54, r.itemCloakList.back()},
        {"ItemWeaponKey", 159, r.itemWeaponList.back()},
        {"ItemSheildKey", 104, r.itemSheildList.back()},
    };
    for (const auto& [prefix, index, value] : lasts) {
        EXPECT_THAT(Store().Entries(), testing::Contains(testing::Pair(prefix + std::to_string(index), value)));
        // The next position must be free, or the list has grown without this table knowing.
        EXPECT_FALSE(Store().Has(prefix + std::to_string(index + 1))) << prefix;
    }
}

TEST_F(StoredRecord, EveryFieldComesBack) {
    SavePlayerNewData saved = Loaded();
    Scramble(saved);
    saved.Save();

    SavePlayerNewData loaded = Loaded();
    // Both sides are read after the save, which brings the version up to 3. A copy taken before it
    // would still hold the scrambled number.
    EXPECT_EQ(Values(loaded), Values(saved));
}

TEST_F(StoredRecord, StoredValuesAreTakenAsTheyAreButTheFirstPiecesStayOwned) {
    // Zero is kept for the level and the dragon, but the first weapon, character and guild come
    // back as owned, which makes the sum of 3 below.
    for (const char* key : {"level", "petDragonNum", "ItemWeaponKey0", "CharacterInfoDatabuy0", "GuildInfoDatabuy0"}) {
        Store().Set(key, 0);
    }
    Store().Set("playerName", std::string());
    Store().Set("mountWeapon", 9000);
    // A load keeps the older version as it is stored. It rises to 3 with the next save, as the end
    // of the test shows.
    Store().Set("version", 2);

    SavePlayerNewData record = Loaded();
    EXPECT_EQ(std::tie(record.level, record.petDragonNum, record.mountWeapon, record.version),
              std::tuple(0, 0, 9000, 2));
    EXPECT_EQ(record.playerName, "");
    EXPECT_EQ(record.itemWeaponList[0] + record.characterList[0]->buy + record.guildInfoData[0]->buy, 3);
    record.SaveAndLoad();
    EXPECT_EQ(record.version, 3);
}

TEST_F(StoredRecord, AnElementHeldAcrossALoadStaysValidButLeavesTheRecord) {
    SavePlayerNewData record = Loaded();
    // A second owner of the element. The load puts new elements into the list, so this one lives
    // on through the pointer but is no longer what the record saves.
    const std::shared_ptr<PartyInfoData> hire = record.partyInfoData[4];
    hire->time = 30;
    record.SaveAndLoad();
    hire->time = 5;
    EXPECT_EQ(record.partyInfoData[4]->time, 30);
}

TEST_F(StoredRecord, DeleteAllResetsProgressInMemoryOnly) {
    SavePlayerNewData record = Loaded();
    Scramble(record);
    record.Save();
    const platform::PreferenceEntries before = Values(record);
    // The rating is noted beforehand because DeleteAll leaves it alone, while level and gold go
    // back to 1 and 0.
    const int rating = record.pvpRating;

    record.DeleteAll();
    EXPECT_EQ(std::tie(record.level, record.gold, record.pvpRating), std::tuple(1, 0, rating));
    EXPECT_EQ(std::tie(record.itemWeaponList[0], record.itemWeaponList[1]), std::tuple(1, 0));
    // Unlike the first weapon, the first character is not owned right after DeleteAll. It is owned
    // again once the record has been loaded.
    EXPECT_EQ(record.characterList[0]->buy, 0);
    // Nothing was saved after DeleteAll, so the store still has the scrambled values and the load
    // undoes the reset.
    record.Load();
    EXPECT_EQ(Values(record), before);
}

TEST_F(StoredRecord, TheLegacyRecordHasShorterListsNoVersionAndASeason) {
    SavePlayerData legacy;
    legacy.Load();
    legacy.Save();
    // That is 599: one entry less for the version and 25 less for the shorter lists.
    EXPECT_EQ(Store().Entries().size(), 625 - 1 - 25);
    // March, from the fixture's calendar. The newer record leaves the same key at zero for a new
    // player.
    EXPECT_EQ(Store().Get<int>("pvpSeasonMonth"), 3);
}

TEST_F(StoredRecord, TheTemporaryFlagHasAKeyOfItsOwn) {
    SavePlayerTempData{true}.Save();
    SavePlayerTempData flag;
    // The flag starts from its default here, so a true value can only have come from the store.
    flag.Load();
    EXPECT_TRUE(flag.pvpSeaonBugResultOneMore);
    EXPECT_TRUE(Store().Get<bool>("pvpSeaonBugResultOneMore"));
}

}  // namespace
}  // namespace game
