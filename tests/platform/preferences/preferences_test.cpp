/*
 * Checks that preferences survive flushing, damage, unreadable files, a full disk and sudden
 * death. Most tests write through one Preferences object and load through a fresh one on the same
 * temporary folder, so that what they compare has been through the disk. Loading falls back from
 * the main file to a last good copy, and sets damaged files aside under numbered names. The log is
 * part of the result: a test has to take each warning or error it expects, or the fixture fails
 * it.
 */
#include "platform/preferences/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <random>

#include "platform/files/descriptor.h"
#include "platform/files/file_faults.h"
#include "platform/files/temporary_folder.h"
#include "platform/log_watch.h"

namespace platform {
namespace {

using namespace testing;

class PreferencesTest : public Test {
protected:
    void Store(int gold) {
        Preferences preferences(folder.Path());
        preferences.Set("gold", gold);
        preferences.Flush();
    }
    // Loads from the disk each time, so a damaged file is found, set aside and logged by this
    // call.
    int Stored() { return Preferences(folder.Path()).Get<std::int32_t>("gold"); }
    // Returns nothing because ASSERT_FALSE leaves the function with a plain return.
    // WriteFileSafely gives a result that is false on success.
    static void Overwrite(const std::string& path, const std::string& bytes) {
        ASSERT_FALSE(WriteFileSafely(path, bytes));
    }

    // Declared first and so destroyed last, which lets it also catch what is logged while the
    // other members go.
    LogWatch log;
    TemporaryFolder folder;
    std::string file = folder.PathOf("preferences.json");
};

TEST_F(PreferencesTest, EveryKindOfValueSurvivesAFlush) {
    using Float = std::numeric_limits<float>;
    // The values sit at the edges of their types, where a detour through another number type would
    // lose them. The last string is 18 bytes: two Korean letters of 3 each, a zero, a backslash, a
    // blank and three Thai letters of 3 each.
    const PreferenceEntries entries{{"int32", std::numeric_limits<std::int32_t>::min()},
                                    {"int64", std::numeric_limits<std::int64_t>::max() - 1},
                                    {"tenth", 0.1f},
                                    {"tiny", Float::denorm_min()},
                                    {"endless", -Float::infinity()},
                                    {"bool", true},
                                    {"empty", ""},
                                    {"\"키\"\n", std::string("용사\0\\ ไทย", 18)}};
    Preferences written(folder.Path());
    for (const auto& [key, value] : entries) written.Set(key, value);
    written.Set("nan", Float::quiet_NaN());
    written.Set("not UTF-8", "a\xff");
    written.Set("deleted", 1);
    // The first flush puts "deleted" into the file, so the second has to take it out again.
    written.Flush();
    written.Delete("deleted");
    written.Flush();
    written.Set("unflushed", 1);

    const Preferences read(folder.Path());
    EXPECT_THAT(read.Entries(), IsSupersetOf(entries));
    // NaN is unequal to itself, so it cannot be among the entries compared above.
    EXPECT_TRUE(std::isnan(read.Get<float>("nan")));
    EXPECT_EQ(read.Get<std::string>("not UTF-8"), "a\uFFFD");
    EXPECT_FALSE(read.Has("deleted") || read.Has("unflushed"));
    // An absent key gives zero silently, while a value of another type gives zero and the one
    // warning expected below.
    EXPECT_EQ(read.Get<std::int64_t>("absent"), 0);
    EXPECT_EQ(read.Get<float>("int32"), 0);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("another type")));
}

TEST_F(PreferencesTest, SetsEachDamagedFileAsideAndLoadsTheLastGoodCopy) {
    Store(7777);
    const std::string good = *ReadFile(file);
    std::string altered = good;
    // Turns 7777 into 9777. The file stays well formed, so its syntax alone cannot show the
    // damage.
    altered[altered.find("\"7777\"") + 1] = '9';
    const std::vector<std::string> damaged{"", good.substr(0, good.size() / 2), altered, "{}\n",
                                           std::string(500, '\0')};

    for (const std::string& bytes : damaged) {
        Overwrite(file, bytes);
        EXPECT_EQ(Stored(), 7777);
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("set aside"), HasSubstr("last good copy")));
    }
    // Saving again must not remove or overwrite the files set aside; they are numbered from 1 in
    // the order in which they were found.
    Store(1);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file, i + 1)), damaged[i]);
    }
}

TEST_F(PreferencesTest, StartsAfreshAndKeepsBothFilesIfTheCopyIsDamagedToo) {
    const std::string copy = folder.PathOf("preferences.last-good.json");
    Overwrite(file, "one");
    Overwrite(copy, "two");
    // With both files damaged this starts empty, logs an error and still saves, so the next load
    // finds 5.
    Store(5);
    EXPECT_THAT(log.Take(), Contains(StartsWith("error")));
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "one");
    EXPECT_EQ(ReadFile(copy + ".damaged-1"), "two");
}

/// Every file in a folder, with its bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
    // A map sorts by name, so two listings compare equal whatever order the folder is read in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = ReadFile(entry.path()).value_or("(unreadable)");
    }
    return files;
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingStartsOverIt) {
    Store(7777);
    const std::string copy = folder.PathOf("preferences.last-good.json");
    // The path denied and the path named in the error differ when the whole folder is denied. The
    // damaged case comes last because its damage stays in place for the checks after the loop.
    const struct {
        std::string denied;
        std::string named;
        bool damagedFile;
    } cases[] = {{file, file, false},
                 {copy, copy, false},
                 {folder.Path(), file, false},
                 // Setting the file aside would leave the player with nothing but a copy that cannot be read.
                 {copy, copy, true}};
    for (const auto& test : cases) {
        if (test.damagedFile) Overwrite(file, "damaged");
        const auto before = Contents(folder.Path());
        {
            // The faults last only for this block, so that Contents can read the files again
            // afterwards.
            FileFaults faults;
            faults.Deny(test.denied);
            EXPECT_THAT([this] { Preferences preferences(folder.Path()); },
                        ThrowsMessage<std::runtime_error>(
                            AllOf(HasSubstr(test.named + " cannot be read"), HasSubstr("Permission denied"))))
                << test.denied;
        }
        EXPECT_EQ(Contents(folder.Path()), before) << test.denied;
        EXPECT_THAT(log.Take(), IsEmpty()) << test.denied;
    }
    // Once the copy can be read again, the file damaged in the last case is set aside and the
    // value comes from the copy.
    EXPECT_EQ(Stored(), 7777);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("set aside"), HasSubstr("last good copy")));
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndTheNextFlushCatchesUp) {
    Store(1);
    Preferences preferences(folder.Path());
    preferences.Set("gold", 2);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 20 bytes, because a process without privileges could not raise
    // the hard one again.
    const rlimit tight{20, usual.rlim_max};
    // A write beyond the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    preferences.Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("error: The preferences cannot be written")));
    EXPECT_EQ(Stored(), 1);
    // Nothing was set since the failed flush, so the value must still count as unsaved.
    preferences.Flush();
    EXPECT_EQ(Stored(), 2);
}

constexpr int kEntries = 625;

// Gives every entry the same number, so that a file mixing two versions would show itself.
void FlushVersion(Preferences& preferences, int version) {
    for (int i = 0; i < kEntries; ++i) preferences.Set(std::to_string(i), version);
    preferences.Flush();
}

/// Has a child process flush one version after another, and kills it. Returns how many flushes it finished for sure.
int FlushUntilKilled(Preferences& preferences, int version, useconds_t delay) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const Descriptor reports(ends[0]);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No process");
    // The child reports one byte after each flush. It leaves through _exit, which skips the exit
    // handlers and buffered output it inherited from the test.
    if (child == 0) {
        do FlushVersion(preferences, ++version);
        while (write(ends[1], "+", 1) == 1);
        _exit(1);
    }
    // While the parent held this end open, the last loop of reads would never see the end of the
    // pipe and would hang.
    close(ends[1]);

    // The delay runs from the first finished flush, so that it falls among flushes on a machine of any speed.
    char report = 0;
    // Gives 1 for the first report, or 0 if the child ended without any.
    int finished = static_cast<int>(read(reports.Number(), &report, 1));
    usleep(delay);
    kill(child, SIGKILL);
    // With the child gone, the reads below collect the reports still in the pipe and then meet its
    // end.
    waitpid(child, nullptr, 0);
    while (read(reports.Number(), &report, 1) == 1) ++finished;
    return finished;
}

TEST_F(PreferencesTest, AProcessKilledWhileFlushingLeavesTheOldOrTheNewContents) {
    // The fixed seed gives the same delays, each below 10 milliseconds, on every run.
    std::mt19937 chance(1);
    int finished = 0;
    for (int round = 0; round <= 300; ++round) {
        Preferences preferences(folder.Path());
        const int version = preferences.Get<std::int32_t>("0");
        ASSERT_THAT(log.Take(), IsEmpty());
        // If version 4 was loaded and 3 flushes were reported, 7 is certainly on the disk. The
        // kill may have come after version 8 took its place but before its report, so 8 is right
        // too.
        ASSERT_THAT(version, AnyOf(finished, finished + 1));
        ASSERT_THAT(preferences.Entries(),
                    AllOf(SizeIs(round == 0 ? 0 : kEntries), Each(Pair(_, PreferenceValue(version)))));
        finished = version + FlushUntilKilled(preferences, version, chance() % 10'000);
    }
}

}  // namespace
}  // namespace platform
