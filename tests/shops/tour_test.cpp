/*
 * Walks through the shop's views and windows in each language and screen size, and fails where the
 * game reports a problem. Each case plays twice, with an empty record and with the one from
 * EverythingAtItsCap. TourTheViews follows the table kViews, and TourTheWindows presses its way
 * through the windows by LookAt. Both end their stops in Snap, which takes the picture's name and
 * number from the global gAlbum, so the test sets that before the first picture.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>

#include "support/shop.h"

namespace game {
namespace {

using View = StoreTypeSv;

/// The views of each group, by tab.
const std::vector<std::vector<View>> kViews{{View::Status},
                                            {View::Weapon, View::Sheild, View::Helmet, View::Cloak},
                                            {View::Party, View::Guild, View::Pet},
                                            {View::SoulStone, View::Relics},
                                            {View::Quest},
                                            {View::Player, View::Fairy}};

/// Of each kind of equipment the last piece is still to be bought, so that the highest price shows.
platform::PreferenceEntries EverythingAtItsCap() {
    // 2,147,483,647 for a usual 32-bit int: ten digits, which makes the labels of these counters
    // long.
    constexpr int kMost = std::numeric_limits<int>::max();
    platform::PreferenceEntries set{{"gold", kCurrencyCap},   {"derad", kCurrencyCap},  {"dragonEggNum", kStackLimit},
                                    {"buyHeightWeapon", 158}, {"buyHeightSheild", 103}, {"buyHeightHelmet", 53},
                                    {"buyHeightCloak", 53},   {"level", kMaxLevel},     {"rebirth", 125},
                                    {"mountBody", 3},         {"petDragonNum", 8},      {"manaStoneFairyBuy", true},
                                    {"weaponFairyBuy", true}, {"addCoin", 99},          {"addDeradPercent", 98},
                                    {"pvPNum", kMost},        {"pvPWinNum", kMost},     {"pvPLoseNum", kMost}};
    set["soulStoneSkyWaitTime"] = 21600;
    // Writes one value under numbered keys, counted from 0: a count of 16 for relicKey fills
    // relicKey0 to relicKey15.
    const auto fill = [&set](const char* key, int count, int value) {
        for (int i = 0; i < count; ++i) set[key + std::to_string(i)] = value;
    };
    fill("relicKey", 16, 1);
    fill("QuestInfoDataNum", 20, kMost);
    fill("ItemSoulStoneKey", 6, kStackLimit);
    fill("GuildInfoDatabuy", 14, 1);
    fill("GuildInfoDatalevel", 14, 99);
    fill("PartyInfoDatasolve", 13, 99'999);
    fill("CharacterInfoDatabuy", 4, 1);
    fill("dragonKey", 12, kDragonLimit);
    return set;
}

/// Names the pictures of the tour. They are taken only when STRAWBANE_SHOP_SHOTS names a folder for them.
struct Album {
    std::string name;
    // Goes up with each picture, so the file names keep the order of the tour. Assigning a new
    // Album starts it at 0 again.
    int taken = 0;
};
Album gAlbum;

void Snap(Game& game, std::string what) {
    // Read once, at the first call, and kept for the whole run; null if the variable is not set.
    static const char* const folder = std::getenv("STRAWBANE_SHOP_SHOTS");
    if (!folder) return;
    // Makes a label fit for a file name: "Show(DragonEggHatchWindow)0" becomes
    // "Show_DragonEggHatchWindow_0". The cast is needed because isalnum is undefined for negative
    // values, which a plain char can have.
    for (char& c : what) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    // The first picture of a case is named like "0_1024x768_new_00_stage.png".
    game.Shot(fmt::format("{}/{}_{:02}_{}.png", folder, gAlbum.name, gAlbum.taken++, what));
}

// The check comes after the wait, so it judges the window as it stands `seconds` after the press;
// hatching is given 1.2. A problem does not end the tour, and its picture is still taken.
void LookAt(Game& game, const std::string& button, int index = 0, double seconds = 0.3) {
    game.Press(button, index);
    game.Wait(seconds);
    EXPECT_THAT(game.Problems(), testing::IsEmpty()) << "After " << button;
    Snap(game, fmt::format("{}{}", button, index));
}

void TourTheViews(Game& game) {
    for (int group = 0; group < std::ssize(kViews); ++group) {
        for (int tab = 0; tab < std::ssize(kViews[group]); ++tab) {
            SCOPED_TRACE(fmt::format("group {}, tab {}", group, tab));
            // The group's number is cast to StoreType, so the rows of kViews must stand in the
            // order of that enum. ElementsAre also fails if a second view is still showing.
            OpenShop(game, static_cast<StoreType>(group), tab);
            EXPECT_THAT(ShownViews(game), testing::ElementsAre(kViews[group][tab]));
            EXPECT_THAT(game.Problems(), testing::IsEmpty());
            Snap(game, fmt::format("view{}", Index(kViews[group][tab])));
        }
    }
}

/// A new player is given what opens the exchange and the pack, and meets the refusals of the others.
void TourTheWindows(Game& game) {
    game.Record().manaStoneFairyBuy = true;
    game.Record().derad = kCurrencyCap;
    OpenShop(game, StoreType::Character, 1);
    LookAt(game, "Show(CharacterStorePreviewDetailText)");
    game.Back();
    LookAt(game, "FairyStoreBtn.BuyFairy", 2);

    game.Back();
    OpenShop(game, StoreType::PartyMember, 2);
    LookAt(game, "Show(DragonEggHatchWindow)");
    LookAt(game, "DragonEggHatchWindow.ButtonDown", 0, 1.2);
    game.Back();
    LookAt(game, "Show(DragonEggEvolveWindow)");
    LookAt(game, "DragonEggEvolveWindow.ButtonDown");
    game.Back();
    LookAt(game, "DeradOffer.Buy");
    // Nine cards are only pressed; the check and the picture come with the tenth, when the whole
    // pack has been gone through.
    for (int card = 0; card < 9; ++card) game.Press("DragonCardPackContent.ButtonDown", card);
    LookAt(game, "DragonCardPackContent.ButtonDown", 9);
    LookAt(game, "Hide");

    game.Back();
    LookAt(game, "IllustratedBook.SetStore(0)");
    // Starts at 1 because the picture above already has the book as it opens.
    for (int tab = 1; tab < 4; ++tab) LookAt(game, fmt::format("IllustratedBook.SetTopBtnImg({})", tab), 0, 0.05);
}

/// A language, and the width and height of the screen.
class Tour : public testing::TestWithParam<std::tuple<int, std::pair<int, int>>> {};

TEST_P(Tour, EveryViewAndWindowFitsForANewPlayerAndForOneAtEveryCap) {
    const auto& [language, size] = GetParam();
    // A copy, since the language is added to it below and the elements of the list are const.
    for (platform::PreferenceEntries set : {platform::PreferenceEntries{}, EverythingAtItsCap()}) {
        SCOPED_TRACE(set.empty() ? "new" : "at every cap");
        // The name must be made before the language is inserted: after that the set is never
        // empty, and a new player's pictures would be called "cap".
        gAlbum = {fmt::format("{}_{}x{}_{}", language, size.first, size.second, set.empty() ? "new" : "cap")};
        set.insert({{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}});
        Game game = Veteran({.set = set, .size = Vec2(size.first, size.second)});
        Snap(game, "stage");
        TourTheViews(game);
        TourTheWindows(game);
    }
}

// The screens have the shapes 4:3, 16:9 and 13:6, so there are three cases for each language.
INSTANTIATE_TEST_SUITE_P(Shop, Tour,
                         testing::Combine(testing::Range(0, kLanguageCount),
                                          testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                                          std::pair(1560, 720))));

}  // namespace
}  // namespace game
