/*
 * Plays the partner window of the game against a small HTTP server run inside the test. A test
 * scripts that server's replies, opens the window through the game driver, and then checks the
 * rows, opened links, Derad, files on disk and requests received. The fixture writes the server's
 * address into a settings file before the game starts, so the server has to exist first. Requests
 * are handled on the server's own threads, and a mutex guards the replies and the request log they
 * share with the test. The last two tests build their own games, to vary the language, the store
 * flavour and the settings.
 */
#include <httplib.h>

#include <filesystem>
#include <future>
#include <mutex>

#include "platform/device.h"
#include "platform/files/png.h"
#include "platform/files/temporary_folder.h"
#include "platform/keyboard/keyboard.h"
#include "services/promotion/wickbeam.h"
#include "services/promotion/wickbeam_content.h"
#include "support/shop.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kRow = "WickbeamContent.ButtonDown";
// The leading 1 marks an accepted reply, and bars part the rows. In the second row "Teapot" is the
// name, the first "tea pot" the key sent on a click, the second the icon's path, then come the
// blurb and a number. The spaces in key and path are there to test the encoding of requests.
constexpr const char* kTwoGames = "1|Moth Knight&moth&moth.png&Chase the lamp.&100|Teapot&tea pot&tea pot&Brew!&5|";

std::string Png(int side) {
    // Four bytes a pixel, each 200, so a side of 12 takes 576 bytes. Starting the product with a
    // size_t keeps all of it in that type.
    return platform::EncodePng({side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, 200)});
}

/// The cross-promotion service, on loopback. What it has no answer for is not found.
class Service {
public:
    /// A status that stands for keeping silent until Speak, and then answering with the body.
    static constexpr int kSilence = 0;

    Service() {
        const auto handle = [this](const httplib::Request& in, httplib::Response& out) { Handle(in, out); };
        // The pattern matches any path, so Handle sees unexpected requests too and logs them.
        mServer.Get(".*", handle).Post(".*", handle);
        // The system picks a free port, and binding before listening makes the address known
        // before the thread starts.
        address = "http://127.0.0.1:" + std::to_string(mServer.bind_to_any_port("127.0.0.1"));
        // Listening blocks until the server is stopped, hence the thread. The constructor then
        // waits for the server to run, so a test's first request finds it ready.
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::yield();
    }
    ~Service() {
        // This must come before the stop: a handler still waiting in a silence would keep the
        // server from finishing, and the join would hang.
        Speak();
        mServer.stop();
        mThread.join();
    }

    // Replaces any earlier reply for the path and counts from the next request on. The path is the
    // decoded one, such as "/Icon/tea pot" with its space.
    void Answer(const std::string& path, std::string body, int status = 200) {
        const std::scoped_lock lock(mMutex);
        mAnswers[path] = {status, std::move(body)};
    }
    /// Ends every silence.
    void Speak() {
        // A promise may be fulfilled once, and a second set_value would throw. The flag lets a
        // test speak and the destructor do so again.
        if (!std::exchange(mHasSpoken, true)) mSpeak.set_value();
    }
    // Opening the window asks both addresses, so both must give the same list unless a test wants
    // them to differ.
    void List(const std::string& body, int status = 200) {
        Answer("/Client/GameStart.aspx", body, status);
        Answer("/Client/GetList.aspx", body, status);
    }
    /// Those since the last call, each as its path and its form.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(mMutex);
        return std::exchange(mRequests, {});
    }

    std::string address;

private:
    void Handle(const httplib::Request& in, httplib::Response& out) {
        {
            // The lock ends with this block, before any silence. Held through the wait, it would
            // block Answer, TakeRequests and the other handlers until Speak.
            const std::scoped_lock lock(mMutex);
            // The form is logged as sent, still encoded: "/Client/Click.aspx
            // UserKey=...&DestAppKey=tea%20pot". A request without a body is logged as its path
            // alone.
            mRequests.push_back(in.body.empty() ? in.path : in.path + " " + in.body);
            out.status = 404;
            // Status and body are copied here, so an Answer given during a silence does not change
            // the reply already under way.
            if (mAnswers.contains(in.path)) std::tie(out.status, out.body) = mAnswers[in.path];
        }
        if (out.status == kSilence) {
            mSpoken.wait();
            out.status = 200;
        }
    }

    // Guards mAnswers and mRequests, which the test's thread and the server's threads both use.
    std::mutex mMutex;
    std::map<std::string, std::pair<int, std::string>> mAnswers;
    std::vector<std::string> mRequests;
    bool mHasSpoken = false;
    // Must stay declared above mSpoken, whose initializer takes its future from it. The future is
    // shared because several requests may be waiting at once.
    std::promise<void> mSpeak;
    std::shared_future<void> mSpoken = mSpeak.get_future();
    httplib::Server mServer;
    std::thread mThread;
};

class PartnerList : public testing::Test {
protected:
    // Doubled braces are how fmt writes a single one. The list address ends in a slash and the
    // icon address does not, yet icons are expected at "/Icon/moth.png", so the game has to put
    // the slash in.
    playtest::Options Connected() const {
        const std::string file = folder.Path() + "/settings.json";
        const std::string settings = fmt::format(
            R"({{"crossPromotion": {{"baseUrl": "{0}/Client/", "baseIconUrl": "{0}/Icon", "appKey": "straw"}}}})",
            service.address);
        // WriteFileSafely returns something true on failure. An ASSERT cannot stand here, as it
        // needs a function that returns nothing.
        EXPECT_FALSE(platform::WriteFileSafely(file, settings));
        // The data folder lies one level below the temporary folder. An icon that climbs out of it
        // with "../" still lands where Pictures looks.
        return {.settingsFile = file, .dataFolder = folder.Path() + "/data"};
    }

    void Open() {
        // Rows are built when the window opens, so one that is already open is closed first to
        // show the latest list.
        if (game.Find<Wickbeam>()) game.Back();
        game.Press("Show(Wickbeam)");
        game.Wait(1.5);
    }

    /// The Derad that coming back to the game brings.
    std::int64_t ComeBack() {
        // Paused before the first reading, so that the difference holds nothing but what the
        // return brought.
        Pause(true);
        const std::int64_t before = game.Record().derad;
        game.Suspend();
        game.Resume();
        game.Frames(2);
        Pause(false);
        return game.Record().derad - before;
    }

    /// Each row's name, and the width of its icon if it has one.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : game.FindAll<WickbeamContent>()) {
            const int width = row->mainImg->sprite->texture->bitmap.width;
            // A row whose icon has not loaded has a width of 0 and gives "Teapot", while one with
            // a 12 pixel icon gives "Teapot 12".
            rows.push_back(row->title->Get() + (width > 0 ? fmt::format(" {}", width) : ""));
        }
        return rows;
    }

    std::vector<std::string> Pictures() const {
        std::vector<std::string> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
            // Files are known by their first bytes and not by their names, so "tea pot" counts as
            // a picture and so would one saved as "preferences.json".
            if (platform::ReadFile(file.path()).value_or("").starts_with("\x89PNG")) {
                files.push_back(file.path().lexically_relative(folder.Path()));
            }
        }
        return files;
    }

    // The order matters: Connected reads the service's address and the folder's path to start the
    // game. Destruction runs backwards, so the game ends while its server and folder still exist.
    Service service;
    platform::TemporaryFolder folder;
    Game game = Veteran(Connected());

private:
    /// Keeps the dummy from dropping Derad of its own.
    static void Pause(bool paused) { Hub().OnHideGame(!paused); }
};

TEST_F(PartnerList, ListsPartnersOpensOneAndPaysOnReturn) {
    service.List(kTwoGames);
    // The blank in front and the line end behind must not reach the opened link.
    service.Answer("/Client/Click.aspx", " 1|https://store.example/teapot\r\n");
    service.Answer("/Client/RewardCheck.aspx", "1|1");
    // Before the window has been opened, coming back asks the service nothing, though a reward is
    // ready there.
    EXPECT_EQ(ComeBack(), 0);
    EXPECT_THAT(service.TakeRequests(), IsEmpty());

    Open();
    EXPECT_THAT(Rows(), ElementsAre("Moth Knight", "Teapot"));
    EXPECT_TRUE(game.Shows("Chase the lamp.") && game.Shows("Get free Derad"));
    EXPECT_THAT(game.Problems(), IsEmpty());

    game.Press(kRow, 1);
    game.Frames(2);
    EXPECT_THAT(game.Links(), ElementsAre("https://store.example/teapot"));
    // The pressed row is Teapot, whose last field is 5, so the 100 paid for the reply "1|1" is not
    // taken from that field.
    EXPECT_EQ(ComeBack(), 100);
    EXPECT_FALSE(game.Find<Wickbeam>());

    const std::string keys = "UserKey=" + game.device().Id() + "&AppKey=straw";
    // A superset, because the icons are requested too and the order of the calls is left open.
    EXPECT_THAT(service.TakeRequests(), IsSupersetOf({"/Client/GameStart.aspx " + keys, "/Client/GetList.aspx " + keys,
                                                      "/Client/Click.aspx " + keys + "&DestAppKey=tea%20pot",
                                                      "/Client/RewardCheck.aspx " + keys + "&RewardClear=1"}));
}

TEST_F(PartnerList, FetchesEachIconOnceForGood) {
    service.List(kTwoGames);
    service.Answer("/Icon/moth.png", Png(8));
    service.Answer("/Icon/tea pot", Png(12));
    Open();
    EXPECT_THAT(Rows(), ElementsAre("Moth Knight 8", "Teapot 12"));
    // Both list replies name the same icons, and still one request for each must do.
    EXPECT_THAT(service.TakeRequests(), Contains("/Icon/moth.png").Times(1));
    EXPECT_THAT(Pictures(), testing::UnorderedElementsAre("data/moth.png", "data/tea pot"));

    game.Restart();
    Open();
    EXPECT_THAT(Rows(), ElementsAre("Moth Knight 8", "Teapot 12"));
    // These are the two calls for the list. Fetching the two icons again would make it four.
    EXPECT_EQ(service.TakeRequests().size(), 2u);
}

TEST_F(PartnerList, ARefusalOrAFailureKeepsTheListAndPaysNothing) {
    service.List(kTwoGames);
    Open();
    const std::vector<std::pair<std::string, int>> replies{
        {"0|0", 200},    {"0", 200},   {"", 200},
        {"<html>", 200}, {"1", 200},   {"1|1", 500},
        {"1|1", 300},    {"1|1", 404}, {"1|" + std::string(100'000, '1'), 200}};
    for (const auto& [body, status] : replies) {
        // The last body is over 100,000 characters long, so the trace shows ten of them.
        SCOPED_TRACE(fmt::format("{} {:.10}", status, body));
        service.List(body, status);
        service.Answer("/Client/RewardCheck.aspx", body, status);
        Open();
        EXPECT_THAT(Rows(), ElementsAre("Moth Knight", "Teapot"));
        EXPECT_EQ(ComeBack(), 0);
    }
    // A reply with one unacceptable field pays nothing at all: "1|1" alone would bring 100, but
    // "1|1|33" brings 0.
    for (const char* refusal : {"1|", "1| |", "1|30", "1|31", "1|1|33", "1|300"}) {
        service.Answer("/Client/RewardCheck.aspx", refusal);
        EXPECT_EQ(ComeBack(), 0) << refusal;
    }

    // The bar makes the difference: "1" alone was refused above and kept the old rows, while "1|"
    // is a list with no rows and clears them.
    service.List("1|");
    Open();
    EXPECT_THAT(Rows(), IsEmpty()) << "A list without partners is a list all the same";
}

TEST_F(PartnerList, ClosingTheWindowCancelsItsList) {
    service.List(kTwoGames);
    game.Press("Show(Wickbeam)");
    game.Frames(5);
    game.Press("Hide");
    // Drops what was sent while the window was open, so the check below sees just what follows the
    // closing.
    service.TakeRequests();
    game.Wait(1);
    EXPECT_THAT(service.TakeRequests(), IsEmpty());
    // The cancelling must not outlast the window: opened again, it loads its list as usual.
    Open();
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(PartnerList, HostileIconsReachNoFileOfThePlayers) {
    const std::string id = game.device().Id();
    // Some names lead out of the data folder, by climbing or by an absolute path. Others are the
    // names of files and folders the game may hold there itself, such as its save,
    // preferences.json.
    const std::vector<std::string> names{"../outside.png",
                                         folder.Path() + "/absolute.png",
                                         "saved-games/a/payload",
                                         "..",
                                         "preferences.json",
                                         "preferences.json.new",
                                         "Device-ID",
                                         "saved-games",
                                         "game-services",
                                         "screenshots"};
    std::string list = "1|Huge&k&huge.png&b&1|Junk&k&junk.png&b&1";
    for (const std::string& name : names) {
        list += "|Sly&k&" + name + "&b&1";
        service.Answer("/Icon/" + name, Png(4));
    }
    // A whole and readable picture, refused for its size: its row stays without an icon and
    // nothing is stored.
    service.Answer("/Icon/huge.png", Png(513));
    // Cut to 40 bytes it keeps the PNG signature, so Pictures would find it had it been stored
    // before being decoded.
    service.Answer("/Icon/junk.png", Png(4).substr(0, 40));
    service.List(list);
    Open();
    // The rows themselves stay, without a width behind the name, although the service had a valid
    // picture for each of the ten.
    EXPECT_THAT(Rows(), AllOf(IsSupersetOf({"Huge", "Junk"}), Contains("Sly").Times(10)));
    EXPECT_THAT(Pictures(), IsEmpty());
    game.Restart();
    EXPECT_EQ(game.device().Id(), id);
}

TEST_F(PartnerList, MalformedRowsAreSkippedAndLongOnesCut) {
    // In turn: a field too few, a last field that is no number, no fields at all, and an empty
    // row. The fifth is complete, and its negative number does not rule it out.
    std::string list = "1|a&b&c&d|Bad&k&i.png&b&lots|abcd||Good&k&i.png&b&-3|";
    for (int row = 0; row < 100; ++row) list += std::string(200, 'n') + "&k&&" + std::string(300, 'b') + "&1|";
    service.List(list);
    Open();
    EXPECT_EQ(Rows().front(), "Good");
    // The good row and 39 of the 100 long ones: the list stops at 40.
    EXPECT_EQ(Rows().size(), 40u);
    EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(PartnerList, NamesAndBlurbsAsTypedTextsLoseWhatSteersOrHidesLettersButKeepTheirJoiners) {
    // Each pair is a text and what must be left of it. Characters are taken out singly, not whole
    // sequences: the escape before "[31m" goes and those four letters stay. Joiners stay because
    // joined emoji and some scripts depend on them.
    const std::vector<std::pair<std::string, std::string>> texts{
        {"Moth\x7fKnight\x7f", "MothKnight"},
        {"\x01Moth\x1b[31m Knight\t\x1f", "Moth[31m Knight"},
        {"Moth\u0085Knight\u009b\u0080", "MothKnight"},
        {"Zero\u200bWidth\ufeff\u2060 Space\u00ad", "ZeroWidth Space"},
        {"\u202eKnight\u202c \u2066Moth\u2069 \u200f\u200e\u061cday\u2028", "Knight Moth day"},
        {"👨‍👩‍👧 🧑🏽‍🚀 🏴󠁧󠁢󠁳󠁣󠁴󠁿 1️⃣",
         "👨‍👩‍👧 🧑🏽‍🚀 🏴󠁧󠁢󠁳󠁣󠁴󠁿 1️⃣"},
        {"Moth\u200cKnight\u200d", "Moth\u200cKnight\u200d"},
        {"밀짚모자 한글 ㅎㅏ", "밀짚모자 한글 ㅎㅏ"},
        {"น้ำใจ ปี๊ด ฟื๋", "น้ำใจ ปี๊ด ฟื๋"},
        {"Ševčík Çağrı Nguyễn Άρης Київ", "Ševčík Çağrı Nguyễn Άρης Київ"},
        {"محمد العربي 2 דני שלום", "محمد العربي 2 דני שלום"},
        {"王小明 ✓ ✗ ♫", "王小明 ✓ ✗ ♫"},
    };
    std::string list = "1";
    // The blurb gets an exclamation mark so that it cannot be mistaken for the name.
    for (const auto& [text, kept] : texts) list += "|" + text + "&k&i.png&" + text + "!&1";
    service.List(list);
    Open();
    const std::vector<Ref<WickbeamContent>> rows = game.FindAll<WickbeamContent>();
    // An assertion, as the loop below indexes rows by the position in texts.
    ASSERT_EQ(rows.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].first);
        EXPECT_EQ(rows[i]->title->Get(), texts[i].second);
        EXPECT_EQ(rows[i]->explain->Get(), texts[i].second + "!");
    }
    EXPECT_THAT(game.Problems(), IsEmpty());

    game.Back();
    // The same pairs again through the keyboard, which must clean typed text just as the window
    // cleans the service's.
    for (const auto& [text, kept] : texts) {
        SCOPED_TRACE(text);
        const std::shared_ptr<const platform::TextEntry> entry = game.device().keyboard().Open("");
        game.Type(text);
        EXPECT_EQ(entry->text, kept);
    }
}

TEST_F(PartnerList, OnlyWebAndStoreAddressesAreOpened) {
    service.List(kTwoGames);
    Open();
    for (const char* reply : {"1|file:///etc/passwd", "1|javascript:go()", "1|; rm x", "1", "1||x", "1|market://a"}) {
        service.Answer("/Client/Click.aspx", reply);
        game.Press(kRow);
        game.Frames(2);
    }
    // One check after all six presses: an address opened by an earlier reply would stand in front
    // of this one.
    EXPECT_THAT(game.Links(), ElementsAre("market://a"));
}

TEST_F(PartnerList, AnIconWhoseEntryHasGoneIsDropped) {
    service.Answer("/Client/GameStart.aspx", kTwoGames);
    // Differs from the first list on purpose, so the icons of the first belong to entries that are
    // gone once this one arrives. Both icons can be had from the service, so a missing file means
    // that the game dropped it.
    service.Answer("/Client/GetList.aspx", "1|Other&other&&b&1");
    service.Answer("/Icon/moth.png", Png(8));
    service.Answer("/Icon/tea pot", Png(8));
    game.Press("Show(Wickbeam)");
    // The second list arrives right behind the first, ahead of its icons.
    game.device().http().Finish();
    game.Find<Wickbeam>()->Get_GetList();
    game.Wait(1.5);
    EXPECT_THAT(Rows(), ElementsAre("Other"));
    EXPECT_THAT(Pictures(), IsEmpty());
}

TEST_F(PartnerList, ASilentServerHoldsUpNoFrame) {
    service.List(kTwoGames, Service::kSilence);
    game.Press("Show(Wickbeam)");
    // As the real program runs: the driver would wait for the requests to time out.
    constexpr float kFrame = 1.f / Game::kFramesPerSecond;
    for (int frame = 0; frame < 90; ++frame) {
        game.device().Update(kFrame);
        game.world().Step({kFrame, Screen::kReferenceSize});
    }
    EXPECT_TRUE(game.Shows("No connection"));

    // Had a frame waited for the service, the requests would have timed out by now, and a late answer be lost.
    service.Speak();
    // The driver can be used again, since the service now answers and there is nothing long to
    // wait for.
    game.Frames(1);
    EXPECT_EQ(game.Find<Wickbeam>()->GetAdList().size(), 2u);
    EXPECT_TRUE(game.Shows("No connection")) << "The rows come with the next opening";
    Open();
    EXPECT_THAT(Rows(), ElementsAre("Moth Knight", "Teapot"));
}

TEST(PartnerOffers, AServerThatListsNobodySaysThereIsNoConnection) {
    // Given no answers, it replies 404 to each request.
    const Service service;
    const platform::TemporaryFolder folder;
    const std::string settings = folder.Path() + "/settings.json";
    ASSERT_FALSE(platform::WriteFileSafely(
        settings, fmt::format(R"({{"crossPromotion": {{"baseUrl": "{}/Client/"}}}})", service.address)));
    const std::array words{"No connection", "네트워크불량", "ไม่มีการเชื่อมต่อ"};
    for (int language = 0; language < 3; ++language) {
        Game game = Veteran(
            {.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}}, .settingsFile = settings});
        game.Press("Show(Wickbeam)");
        game.Wait(1.5);
        EXPECT_TRUE(game.Shows(words.at(language)));
        // With no partners listed there is nothing to be paid for, so the reward button must be
        // off.
        EXPECT_FALSE(game.IsEnabled("Wickbeam.Get_RewardCheck(1)"));
        EXPECT_THAT(game.Problems(), IsEmpty());
    }
}

TEST(PartnerOffers, ShowOnlyWhereTheStoreAllowsThemAndTheSettingsGiveTheirAddress) {
    constexpr const char* kPage = "https://store.example/partner";
    const platform::TemporaryFolder folder;
    const std::string addresses = folder.Path() + "/settings.json";
    ASSERT_FALSE(platform::WriteFileSafely(
        addresses, fmt::format(R"({{"crossPromotion": {{"baseUrl": "http://127.0.0.1:9/Client/"}},
                                    "links": {{"partnerGame": "{}"}}}})",
                               kPage)));
    const std::map<std::string, bool> allowed{{"googleFree", true}, {"googlePayMent", true}, {"udp", true},
                                              {"appleFree", false}, {"applePayMent", false}, {"onstore", false}};
    // Six flavours, each with and without addresses, make twelve games. Offers appear in three of
    // them: googleFree, googlePayMent and udp, with addresses.
    for (const auto& [flavour, allows] : allowed) {
        for (const bool given : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", flavour, given ? "with addresses" : "as shipped"));
            Game game = Veteran({.flavour = flavour, .settingsFile = given ? addresses : ""});
            const bool shown = allows && given;
            EXPECT_EQ(game.HasButton("Show(Wickbeam)"), shown);
            game.Back();
            // Narrower than the rest: udp shows the partner window but has no link in the exit
            // popup.
            EXPECT_EQ(game.HasButton("ExitPopup.LinkDown"), shown && flavour.starts_with("google"));
            game.Press("ExitPopup.No");

            OpenShop(game, StoreType::Quest);
            // An assertion, because the button is pressed next when it should be there.
            ASSERT_EQ(game.HasButton("Store.PellhamFreeDerad"), shown);
            if (shown) {
                game.Press("Store.PellhamFreeDerad");
                game.Wait(0.6);
                EXPECT_FALSE(game.HasButton("Store.PellhamFreeDerad")) << "Once used";
                EXPECT_THAT(game.Links(), ElementsAre(kPage));
            }
            EXPECT_EQ(game.Record().pellhamLink, shown ? 1 : 0);
            EXPECT_THAT(game.Problems(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace game
