/*
 * Checks how a player's record is turned into a string of bytes and read back. WriteCloudPayload
 * makes the current form, while ReadCloudPayload takes that form and also the older one, which it
 * tells by its length. The tests pin down the byte layout, the round trip, and the values that
 * come from neither form but are derived or reset. One rule runs through them all: a payload is
 * either loaded or refused whole, and a refusal leaves the record as it was. The fixture supplies
 * scrambled records and the shared checks for refusal and damage.
 */
#include "save/cloud_payload.h"

#include <random>

#include "save/legacy_payload.h"
#include "save/save_test.h"

namespace game {
namespace {

// The header is a row of four-byte integers and this count is the thirteenth of them, so it starts
// at 12 * 4 = 48.
constexpr std::size_t kShieldCountOffset = 48;
// Fifteen integers of four bytes come first. The length of the name starts here, and its
// characters follow.
constexpr std::size_t kNameOffset = 60;

/// As they lie in memory, which on every supported machine is little-endian.
template <class... Values>
std::string BytesOf(const Values&... values) {
    // Joins the raw bytes with no padding, so the type of each argument decides its width: 3 takes
    // four bytes and '\x0f' takes one.
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

class CloudPayload : public SaveTest {
protected:
    static SavePlayerNewData Scrambled() {
        SavePlayerNewData record = Loaded();
        Scramble(record);
        return record;
    }

    static SavePlayerData ScrambledLegacy() {
        SavePlayerData legacy;
        legacy.Load();
        Scramble(legacy);
        return legacy;
    }

    static void ExpectRefused(const std::string& payload) {
        SavePlayerNewData record = Loaded();
        const platform::PreferenceEntries before = Values(record);
        EXPECT_FALSE(ReadCloudPayload(payload, record));
        // Comparing all values, and not just the result of the call, catches a reader that fills
        // some fields before it finds the fault.
        EXPECT_EQ(Values(record), before);
    }

    /// Damages a payload ten thousand times, in its first `usedSize` bytes. Each must load or change nothing.
    static void ExpectDamageIsSurvived(const std::string& sound, std::size_t usedSize) {
        // The fixed seed makes every run damage the same bytes, so a failing round can be
        // repeated.
        std::mt19937 random(7);
        const auto anywhere = [&] { return random() % usedSize; };
        SavePlayerNewData record = Loaded();
        // Serves twice: it puts the record back after a load, and it is the yardstick for whether
        // a refusal changed anything.
        const std::string untouched = WriteCloudPayload(record);
        int loaded = 0;
        for (int round = 0; round < 10'000; ++round) {
            std::string payload = sound;
            if (round % 3 == 0) {
                // The rounds take turns at three kinds of damage: a lost end, a single flipped
                // bit, and noise from a point in the first eighth to the end of the used bytes.
                payload.resize(anywhere());
                // A legacy payload is known by its length, so its end is lost to zeros instead.
                if (IsLegacyPayloadSize(sound.size())) payload.resize(sound.size());
            } else if (round % 3 == 1) {
                payload[anywhere()] ^= static_cast<char>(1 << random() % 8);
            } else {
                for (std::size_t i = anywhere() / 8; i < usedSize; ++i) payload[i] = static_cast<char>(random());
            }

            if (ReadCloudPayload(payload, record)) {
                ++loaded;
                // A damaged count must not resize the list, which keeps its 160 places whatever
                // the payload claims.
                ASSERT_EQ(record.itemWeaponList.size(), 160);
                // Puts the record back, so that the next refusal is compared with the same
                // starting point.
                ASSERT_TRUE(ReadCloudPayload(untouched, record));
            } else {
                ASSERT_EQ(WriteCloudPayload(record), untouched) << "round " << round;
            }
        }
        // Guards the test itself. If nearly every round were refused, or nearly every one loaded,
        // one of the two branches above would hardly have been tried.
        EXPECT_THAT(loaded, testing::AllOf(testing::Gt(100), testing::Lt(9'000)));
    }
};

TEST_F(CloudPayload, ANewRecordHasItsHeaderAnd2557Bytes) {
    SavePlayerNewData record = Loaded();
    const std::string payload = WriteCloudPayload(record);
    // The sum is 60 for the header, 1 for the length of the name, 15 for the name and 2481 for the
    // rest. That rest ends with the shields, which start at 2061 and take 105 * 4 = 420 bytes.
    EXPECT_EQ(payload.size(), 2557);
    EXPECT_THAT(payload, testing::StartsWith(BytesOf(3, 11, 16, 20, 4, 13, 14, 3, 6, 55, 55, 160, 105, 12, 1, '\x0f')));
}

TEST_F(CloudPayload, EveryFieldSitsAtItsOffset) {
    SavePlayerNewData r = Scrambled();
    r.potionFairyBuy = r.weaponFairyBuy = r.event2_0Popup = r.weaponEffectAble = false;
    // The name varies in length, so the offsets below count from its end. The 1 is the byte that
    // holds the length of a short name.
    const std::string afterName = WriteCloudPayload(r).substr(kNameOffset + 1 + r.playerName.size());

    // Each pair holds an offset and the bytes expected there. The sixteen values of the first run
    // take 64 bytes, for example, which is where the second run starts. Long lists are checked at
    // their start only. A literal 1 stands where the first piece is written as owned, whatever the
    // record says.
    const std::pair<std::size_t, std::string> runs[] = {
        {0, BytesOf(r.soulStoneGroundWaitTime, r.soulStoneFireWaitTime, r.soulStoneWindWaitTime,
                    r.soulStoneWatherWaitTime, r.soulStoneIceWaitTime, r.soulStoneSkyWaitTime, r.relic6WaitTime,
                    r.relic7WaitTime, r.relic8WaitTime, r.relic10WaitTime, r.relic13WaitTime, r.relic14WaitTime,
                    r.relic15WaitTime, r.pet3WaitTime, r.pet7WaitTime, r.pet11WaitTime)},
        {64, BytesOf(r.swordPower, r.dirtyDance, r.addCoin, r.addRedPotion, r.addBluePotion, r.addGreenPotion,
                     r.addDeradPercent, r.addSoulPercent, r.addPotionPercent, r.pvpSeasonMonth, r.accForce,
                     r.pvpWinningStreak, r.pvpLosingStreak, r.pvpRating, r.trainningDollCurModel, r.petDragonNum)},
        {128, BytesOf(r.trainningDollCurHP, r.trainningDollCurTimer)},
        {136,
         BytesOf(r.pellhamLink, r.rebirth, r.mountWeapon, r.mountHelmet, r.mountSheild, r.mountCloak, r.mountBody)},
        {164, BytesOf(r.feverGuage)},
        {168, BytesOf(r.autoAttackBuy, r.potionFairyBuy, r.manaStoneFairyBuy, r.weaponFairyBuy, r.event2_0Popup,
                      r.event2_0PopupToday)},
        {174, BytesOf(r.muteSound)},
        {178, BytesOf(r.eventPdTime, r.bossWaitTime, r.pvpWaitTime, r.princessWaitTime, r.dungeonWaitTime)},
        {198,
         BytesOf(r.numberOfPartyMembers, r.bossBattleNum, r.pvPNum, r.guildMemberLimitNumber, r.bossBattlePWinNum,
                 r.bossBattleLoseNum, r.pvPWinNum, r.pvPGuildWinNum, r.pvPLoseNum, r.princessWinNum, r.dungeonAdmitNum,
                 r.bossBattlePopupWindow, r.bossBattleDragonPopupWindow, r.bossBattleStagePopupWindow,
                 r.princessPopupWindow, r.deradPopupWindow, r.pvpBattlePopupWindow, r.pvpIDPopupWindow, r.bossClearNum,
                 r.playTime, r.introView, r.tutorialView, r.introViewCount, r.tutorialViewCount, r.tutorialBossBattle,
                 r.buyHeightWeapon, r.buyHeightHelmet, r.buyHeightSheild, r.buyHeightCloak)},
        {314, BytesOf(r.exp, r.gold, r.derad, r.accGold, r.accDerad)},
        {354, BytesOf(r.pvpSeasonSitIn, r.weaponEffectAble, r.initPhoneLanguage)},
        {357, BytesOf(r.initPhoneLanguageType, r.dragonEggNum)},
        {365, BytesOf(r.forcePower)},
        {369, BytesOf(r.couponUseType[0])},
        {413, BytesOf(r.relicList[0])},
        {477, BytesOf(r.dragonList[0])},
        {525, BytesOf(r.questList[0]->num)},
        {605, BytesOf(1, r.characterList[0]->PermanentUse, r.characterList[0]->time)},
        {653, BytesOf(r.partyInfoData[0]->buy, r.partyInfoData[0]->time, r.partyInfoData[0]->solve)},
        {809, BytesOf(1, r.guildInfoData[0]->level)},
        {921, BytesOf(r.itemPotionList[0])},
        {933, BytesOf(r.itemSoulStoneList[0])},
        {957, BytesOf(r.itemSkillSoulStoneList[0])},
        {981, BytesOf(1, r.itemHelmetList[1])},
        {1201, BytesOf(1, r.itemCloakList[1])},
        {1421, BytesOf(1, r.itemWeaponList[1])},
        {2061, BytesOf(1, r.itemSheildList[1])},
    };
    // Each run is compared by itself and named by its offset, so a shifted field shows where the
    // layout first goes wrong.
    for (const auto& [offset, bytes] : runs) EXPECT_EQ(afterName.substr(offset, bytes.size()), bytes) << offset;
}

TEST_F(CloudPayload, EveryFieldComesBackAndTheFirstPiecesComeBackOwned) {
    SavePlayerNewData saved = Scrambled();
    // A length of 300 does not fit in one byte, so this also covers names whose length takes more
    // than one.
    saved.playerName.assign(300, 'x');
    const platform::PreferenceEntries expected = Values(saved);
    // Cleared only after the expected values were taken. The first weapon and character must
    // therefore come back as owned although the saved record says otherwise.
    saved.itemWeaponList[0] = saved.characterList[0]->buy = 0;

    SavePlayerNewData record = Loaded();
    ASSERT_TRUE(ReadCloudPayload(WriteCloudPayload(saved), record));
    EXPECT_EQ(Values(record), expected);
}

TEST_F(CloudPayload, ShorterListsDisownLaterEquipmentAndLeaveOtherSlots) {
    SavePlayerNewData older = Loaded();
    older.thisVersion = 2;
    older.itemWeaponNum = 150;
    older.couponNum = 5;

    SavePlayerNewData record = Scrambled();
    // Kept from before the load, because slot 5 lies past the five coupons of the older payload
    // and has to hold this value afterwards.
    const int coupon = record.couponUseType[5];
    ASSERT_TRUE(ReadCloudPayload(WriteCloudPayload(older), record));
    // The payload's version 2 arrives in version, while thisVersion and the weapon count stay
    // those of the running game, 3 and 160.
    EXPECT_EQ(std::tie(record.version, record.thisVersion, record.itemWeaponNum), std::tuple(2, 3, 160));
    // Weapons 150 to 159 are not in the older payload. They are set to 0, unlike the coupon past
    // the end, which stays.
    EXPECT_EQ(std::tie(record.itemWeaponList[150], record.itemWeaponList[159]), std::tuple(0, 0));
    EXPECT_EQ(std::tie(record.couponUseType[4], record.couponUseType[5]), std::tuple(0, coupon));
}

TEST_F(CloudPayload, AMalformedSnapshotIsRefusedWhole) {
    SavePlayerNewData saved = Scrambled();
    const std::string sound = WriteCloudPayload(saved);
    const auto with = [&](std::size_t offset, std::size_t size, const std::string& bytes) {
        // The zeros at the end leave room for whatever a changed count or length asks for, so the
        // refusal cannot come merely from running out of bytes.
        return std::string(sound).replace(offset, size, bytes) + std::string(64, '\0');
    };

    ExpectRefused("");
    ExpectRefused(sound.substr(0, sound.size() - 1));
    // One more than the 105 places there are. The next line tries a count below zero.
    ExpectRefused(with(kShieldCountOffset, 4, BytesOf(106)));
    ExpectRefused(with(kShieldCountOffset, 4, BytesOf(-1)));
    // All the bits of the length are set here, which claims a name far longer than the payload.
    ExpectRefused(with(kNameOffset, 1, "\xff\xff\xff\xff\x0f"));
    // The length itself is a small 9, but it is spread over six bytes, so it is the overlong form
    // that must be refused. The size is passed because the last byte is a zero, which would
    // otherwise end the string.
    ExpectRefused(with(kNameOffset, 1, std::string("\x89\x80\x80\x80\x80\x00", 6)));
}

TEST_F(CloudPayload, ALegacyRecordOfEitherLengthIsImported) {
    for (const std::size_t size : {kLegacyPayloadSize, kShortLegacyPayloadSize}) {
        SavePlayerData legacy = ScrambledLegacy();
        legacy.itemHelmetList[0] = 0;
        // With no month there is no year to work out, so the expected values need none.
        legacy.pvpSeasonMonth = 0;
        SavePlayerNewData record = Loaded();
        platform::PreferenceEntries expected = Values(legacy);
        // Adds only the entries the legacy record lacks. Its own values win, and the remaining
        // fields are expected as in a freshly loaded record.
        expected.merge(Values(record));
        // Soiled after the expected values were taken. These places lie outside what the old form
        // carries, so the import has to reset them itself.
        record.itemWeaponList[155] = record.itemSheildList[100] = record.version = 1;

        ASSERT_TRUE(ReadCloudPayload(WriteLegacyPayload(legacy, size), record));
        EXPECT_EQ(Values(record), expected);
        EXPECT_EQ(record.version, 3);
    }
}

// Only the preference store keeps the year of the season. A payload, and a record stored before it was kept, take
// the year that makes their month the latest one not after today, which stands in March 2024 here.
TEST_F(CloudPayload, AndRecordsStoredWithoutTheYearOfTheSeasonTakeTheLatestOfItsMonthNotAfterToday) {
    // With today in March 2024, months 2 and 3 have already come this year, while 4 and 12 can
    // only belong to 2023. Month 0 has no year.
    const std::pair<int, int> monthsAndYears[] = {{2, 2024}, {3, 2024}, {4, 2023}, {12, 2023}, {0, 0}};
    for (const auto& [month, year] : monthsAndYears) {
        SCOPED_TRACE(month);
        SavePlayerNewData saved = Loaded();
        saved.pvpSeasonMonth = month;
        // Planted in the records that are read into, so the check fails if a load leaves the old
        // year standing.
        saved.pvpSeasonYear = 2031;
        SavePlayerData legacy = ScrambledLegacy();
        legacy.pvpSeasonMonth = month;
        // Stores the month without a year, which is the third way to arrive at a record that lacks
        // one.
        Store().Set("pvpSeasonMonth", month);

        SavePlayerNewData fromSnapshot = saved;
        ASSERT_TRUE(ReadCloudPayload(WriteCloudPayload(saved), fromSnapshot));
        SavePlayerNewData fromLegacy = saved;
        ASSERT_TRUE(ReadCloudPayload(WriteLegacyPayload(legacy), fromLegacy));
        EXPECT_EQ(std::tuple(fromSnapshot.pvpSeasonYear, fromLegacy.pvpSeasonYear, Loaded().pvpSeasonYear),
                  std::tuple(year, year, year));
    }
    SavePlayerNewData saved = Loaded();
    saved.pvpSeasonYear = 2031;
    ASSERT_FALSE(saved.Save());
    // A stored year is taken as it is, even one after today. It is worked out only where none was
    // kept.
    EXPECT_EQ(Loaded().pvpSeasonYear, 2031);
}

TEST_F(CloudPayload, AMalformedLegacyRecordIsRefusedWhole) {
    SavePlayerData legacy = ScrambledLegacy();
    ExpectRefused(WriteLegacyPayload(legacy, kLegacyPayloadSize + 1));

    SavePlayerNewData current = Scrambled();
    std::string snapshot = WriteCloudPayload(current);
    // Gives a snapshot the length of a legacy record, so it is read as one. Its contents then have
    // to give it away.
    snapshot.resize(kLegacyPayloadSize);
    ExpectRefused(snapshot);

    // First the count alone is wrong and disagrees with the list. Then both agree on 106, which
    // must be refused all the same.
    legacy.itemSheildNum = 101;
    ExpectRefused(WriteLegacyPayload(legacy));
    legacy.itemSheildNum = 106;
    legacy.itemSheildList.resize(106);
    ExpectRefused(WriteLegacyPayload(legacy));
}

TEST_F(CloudPayload, DamagedSnapshotsLoadOrChangeNothing) {
    SavePlayerNewData record = Scrambled();
    const std::string payload = WriteCloudPayload(record);
    ExpectDamageIsSurvived(payload, payload.size());
}

TEST_F(CloudPayload, DamagedLegacyPayloadsLoadOrChangeNothing) {
    SavePlayerData legacy = ScrambledLegacy();
    const std::string payload = WriteLegacyPayload(legacy);
    // The legacy form ends in zeros, so damage is kept to the part up to the last byte that is not
    // zero. Otherwise many rounds would only touch the filling. The 1 turns that byte's index into
    // a size.
    ExpectDamageIsSurvived(payload, payload.find_last_not_of('\0') + 1);
}

}  // namespace
}  // namespace game
