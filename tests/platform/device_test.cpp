/*
 * Checks the device's identity, settings, links and preferences, and the providers that it
 * updates. The first tests build a bare Device on a temporary folder; the others use the fixture's
 * running application.
 */
#include "platform/application_test.h"
#include "platform/preferences/preferences.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace testing;

TEST(Device, KeepsOneIdForEachDataFolder) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    // The Device is gone when the call returns, so an id that comes back the second time was kept
    // in the folder.
    const auto idIn = [](const TemporaryFolder& folder) { return Device({.dataFolder = folder.Path()}).Id(); };
    const std::string id = idIn(first);
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(idIn(first), id);
    EXPECT_NE(idIn(second), id);
}

TEST(Device, LaysASettingsFileOverThatOfTheAssets) {
    const TemporaryFolder folder;
    ASSERT_FALSE(WriteFileSafely(folder.PathOf("settings.json"),
                                 R"({"shop": {"url": "a", "key": "b", "old": 1}, "ids": [1.5, 2], "on": true})"));
    ASSERT_FALSE(WriteFileSafely(folder.PathOf("mine.json"), R"({"shop": {"url": "c", "old": null}, "on": false})"));
    // The later file wins key by key, also inside "shop": url is replaced, key stays, and a null
    // removes old.
    const Device device({folder.Path(), folder.Path(), folder.PathOf("mine.json")});

    const Settings& settings = device.settings();
    EXPECT_EQ(settings.GetString("shop.url"), "c");
    EXPECT_EQ(settings.GetString("shop.key"), "b");
    EXPECT_FALSE(settings.Has("shop.old"));
    EXPECT_EQ(settings.GetNumber("ids.0"), 1.5);
    // A value of the wrong type counts as absent and gives the default.
    EXPECT_EQ(settings.GetNumber("shop.url", 7), 7);
    EXPECT_FALSE(settings.GetBool("on", true));
}

TEST_F(ApplicationTest, OpensOnlyWebAndStoreLinks) {
    for (const char* refused : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:1", "http://a\nb"}) {
        EXPECT_FALSE(device().OpenLink(refused));
        // Each refusal logs exactly one warning, and Take empties the log for the next link.
        EXPECT_THAT(log.Take(), ElementsAre(StartsWith("warning"))) << refused;
    }
    // The scheme matches in any case, and the rest reaches the host unchanged, shell characters
    // included.
    EXPECT_TRUE(device().OpenLink("HTTPS://example.org/?a=1&b=$(c)"));
    EXPECT_TRUE(device().OpenLink("market://details?id=a"));
    EXPECT_THAT(static_cast<Headless&>(*host).links,
                ElementsAre("HTTPS://example.org/?a=1&b=$(c)", "market://details?id=a"));
}

TEST_F(ApplicationTest, SavesNothingMoreAfterAnAbort) {
    device().preferences().Set("gold", 1);
    device().preferences().Flush();
    device().Abort("A table is broken");
    // Set after the abort, so neither this value nor the Quit below may reach the file, which
    // keeps the flushed 1.
    device().preferences().Set("gold", 0);
    EXPECT_TRUE(application.IsOver());
    application.Quit();
    EXPECT_EQ(Preferences(folder.Path()).Get<std::int32_t>("gold"), 1);
}

TEST_F(ApplicationTest, UpdatesProvidersOnlyWhileFramesRun) {
    struct Clock : Provider {
        int frames = 0;
        void Update(float /*seconds*/) override { ++frames; }
    };
    EXPECT_THROW(device().Get<Clock>(), std::logic_error);
    device().Install<Clock>();
    Frames(2);
    application.SetSuspended(true);
    Frames(5);
    application.SetSuspended(false);
    Frames(1);
    // 2 frames before the pause and 1 after it; the 5 suspended ones do not count.
    EXPECT_EQ(device().Get<Clock>().frames, 3);
}

}  // namespace
}  // namespace platform
