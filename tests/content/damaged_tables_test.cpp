/*
 * Launches the game on copies of the data folder in which one table is missing or altered, and
 * checks that the load report names that table, that the launch throws and that no preference is
 * stored. Each row of the damage list goes through ReportOfFailedLaunch, which copies the data,
 * lets Inflict spoil the copy, and collects the log lines about loading while the game starts. One
 * device serves all rows, so an entry left by one launch would also fail the rows after it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/files/folders.h"
#include "platform/files/temporary_folder.h"
#include "platform/preferences/preferences.h"
#include "scenes/game.h"

namespace game {
namespace {

struct Damage {
    const char* table;
    /// The first occurrence of this text is replaced; with none, the file is removed.
    const char* text;
    // Read only when there is a text to replace, so a row that removes its file leaves it null.
    const char* replacement;
    /// Which line of the report tells of it, from 0, and what that line calls it.
    int place;
    const char* name;
};

void Inflict(const Damage& damage, const std::string& file) {
    std::string content = platform::ReadFile(file).value();
    std::filesystem::remove(file);
    if (!damage.text) return;
    // The text must occur in the table: otherwise find gives npos, and replace throws
    // std::out_of_range.
    content.replace(content.find(damage.text), std::string_view(damage.text).size(), damage.replacement);
    ASSERT_FALSE(platform::WriteFileSafely(file, content, platform::Durability::Unsynced));
}

/// Launches on damaged assets, and gives the lines of the load report.
std::vector<std::string> ReportOfFailedLaunch(const Damage& damage, platform::Device& device) {
    const platform::TemporaryFolder assets;
    std::filesystem::copy(platform::FindAssetFolder("strawbane") + "/Data", assets.PathOf("Data"));
    Inflict(damage, assets.PathOf(fmt::format("Data/{}.json", damage.table)));

    std::vector<std::string> report;
    // The listener writes into the report, so it is declared after it and is destroyed first.
    const engine::Log::Subscription listener = engine::Log::Listen([&](const engine::LogLine& line) {
        if (line.message.find("데이터 로딩") != std::string::npos) report.push_back(line.message);
    });
    const auto today = [] { return engine::DateTime{}; };
    engine::World world({.assetFolder = assets.Path(), .oracle = std::make_unique<engine::SeededOracle>(1, today)});
    EXPECT_THAT([&] { Launch(world); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing or damaged")));
    // The preferences are looked at after quitting, so anything stored on the way out would be
    // found too.
    world.Quit();
    EXPECT_THAT(device.preferences().Entries(), testing::IsEmpty());
    return report;
}

TEST(DamagedTables, AreReportedAndEndTheGameBeforeTheRecordIsTouched) {
    const Damage damages[] = {
        {"princessData", nullptr, nullptr, 7, "공주구출"},
        {"weaponData", "[", "[[", 0, "무기"},
        {"helmetData", "HelmetData", "SheildData", 1, "헬멧"},
        {"cloakData", "\"power\"", "\"powder\"", 3, "망토"},
        {"pvpData", "]", ", 7]", 8, "PVP"},
        {"forceData", "\"list\"", "\"list\": [], \"rest\"", 4, "내공"},
        {"weaponName_tiwData", nullptr, nullptr, 10, "웨폰 로컬"},
    };
    const platform::TemporaryFolder data;
    platform::Device device({.assetFolder = platform::FindAssetFolder("strawbane"), .dataFolder = data.Path()});
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.table);
        const std::vector<std::string> report = ReportOfFailedLaunch(damage, device);
        // This has to stop the test on failure, because the next check indexes the report by
        // place.
        ASSERT_EQ(report.size(), 19);
        EXPECT_EQ(report[damage.place], fmt::format("[Dangerous] {} 데이터 로딩실패", damage.name));
        EXPECT_THAT(report, testing::Contains(testing::EndsWith("로딩성공★")).Times(18));
    }
}

}  // namespace
}  // namespace game
