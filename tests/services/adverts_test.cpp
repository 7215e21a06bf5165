/*
 * Plays rewarded videos, interstitials, banners and the paid visit to a partner's page in a
 * running game, and checks when each one pays, holds play or gives way to another. Requests go
 * through the managers on the hub, the two supplies decide whether an advert is on offer, slow or
 * failing, and the advert screen tells what is being shown. Rewards are seen either as a callback
 * count or as Derad in the record. Answers arrive on later frames, so the tests let the game run
 * between a request and its check.
 */
#include "support/adverts.h"

#include "platform/adverts/local/local_advert_library.h"
#include "platform/files/temporary_folder.h"
#include "services/adverts/admob_manager.h"
#include "services/adverts/language_convert_ads.h"
#include "services/adverts/video_ads_manager.h"

namespace game {
namespace {

using platform::AdvertScreen;
using testing::ElementsAre;
using testing::IsEmpty;

/// A screen that offers a video, and counts its rewards.
class Offer {
public:
    // The component sits on a child of the scene root, so loading another scene destroys it. The
    // test with the vanished screen relies on this.
    explicit Offer(Game& game) : mScreen(game.world().SceneRoot().AddChild("Offer").Add<Component>()) {}

    void Ask() {
        // The callback keeps a plain pointer to this offer, so the offer must stay where it is
        // while a video may still pay.
        Hub().videoAdsManager->ShowAds(*mScreen, [this] { ++paid; });
    }
    Object& screen() const { return mScreen->object(); }

    int paid = 0;

private:
    Ref<Component> mScreen;
};

AdvertScreen& ScreenOf(Game& game) {
    return game.device().Get<AdvertScreen>();
}

void OpenResult(Game& game) {
    // The hub counts this as one more result, and the count decides whether an interstitial
    // follows. The wait gives it time to appear.
    Hub().ShowPlayAds();
    game.Wait(0.6);
}

/// Runs with videos from the first library, and from the one that stands in for it.
class RewardedVideo : public testing::TestWithParam<bool> {
protected:
    // The members below are built before this body runs, so the game is there already. With the
    // parameter true the first library has nothing to offer and requests pass to the second.
    RewardedVideo() { VideoSupply(game).empty = GetParam(); }

    // The supply that really serves the request under the current parameter, so that a fault set
    // on it is met by the video.
    platform::AdvertSupply& supply() { return GetParam() ? AdvertSupply(game) : VideoSupply(game); }

    Game game = Veteran();
    Offer offer{game};
};

INSTANTIATE_TEST_SUITE_P(Libraries, RewardedVideo, testing::Bool(),
                         [](const auto& test) { return test.param ? "StandIn" : "First"; });

TEST_P(RewardedVideo, PaysOnceAtItsEndAndOnlyTheFirstAsker) {
    Offer second(game);
    offer.Ask();
    // Comes while the first request is still open, so it is dropped and not queued: its count
    // stays at zero to the end.
    second.Ask();
    game.Wait(4.5);
    EXPECT_EQ(ScreenOf(game).Current()->unit, GetParam() ? "google-free-video" : "rewardedVideo");
    EXPECT_EQ(offer.paid, 0);

    WatchVideo(game);
    // A second reward event for a video that has been paid already. It must not pay again.
    Hub().admobManager->HandleRewardBasedVideoRewarded();
    game.Wait(6);
    EXPECT_EQ(offer.paid, 1);
    EXPECT_EQ(second.paid, 0);
}

TEST_P(RewardedVideo, PaysNothingWhenSkippedOrFailingAndTheNextOneWorks) {
    offer.Ask();
    SkipVideo(game);
    // The flag has to fall after a skip and after a failure alike, as the last offer of this test
    // must get through.
    EXPECT_FALSE(Hub().isShowReward);

    supply().failing = true;
    offer.Ask();
    game.Frames(2);
    EXPECT_FALSE(Hub().isShowReward);
    EXPECT_EQ(offer.paid, 0);

    supply().failing = false;
    offer.Ask();
    WatchVideo(game);
    EXPECT_EQ(offer.paid, 1);
}

TEST_P(RewardedVideo, PaysAHiddenScreenButNotOneThatIsGone) {
    offer.Ask();
    offer.screen().Hide();
    WatchVideo(game);
    EXPECT_EQ(offer.paid, 1);

    offer.Ask();
    game.Wait(1);
    // Destroys the offer's object while its video is on show. The video goes on over the new scene
    // and keeps the time scale at 0 until it ends, but there is nobody left to pay, so the count
    // stays at 1.
    LoadScene(SceneName::Main);
    game.Wait(2);
    EXPECT_FALSE(game.world().IsLoadingScene());
    EXPECT_EQ(Time::Scale(), 0);
    WatchVideo(game);
    EXPECT_EQ(offer.paid, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Hub().isShowReward);
}

TEST(Adverts, AVideoTakesAllInputAndHoldsPlay) {
    Game game = Veteran();
    Hub().videoAdsManager->FreeDerad();
    const auto gold = game.Record().gold;
    const auto derad = game.Record().derad;
    // Neither the attacks nor the back key may reach the game. The one button left belongs to the
    // video.
    game.Attack(10);
    game.Back();
    ASSERT_EQ(game.Buttons().size(), 1u);
    EXPECT_EQ(Time::Scale(), 0);

    WatchVideo(game);
    EXPECT_EQ(game.Record().gold, gold);
    // Exactly the reward of 20, so the attacks did not drop any Derad either.
    EXPECT_EQ(game.Record().derad, derad + 20);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Adverts, QuittingInMidVideoPaysNothing) {
    Game game = Veteran();
    const auto derad = game.Record().derad;
    Hub().videoAdsManager->FreeDerad();
    // Stops short of the video's end. The reward is not owed until then, so nothing is made up for
    // after the restart.
    game.Wait(4);
    game.Restart();
    EXPECT_EQ(game.Record().derad, derad);
    EXPECT_FALSE(game.HasButton("Advert.Skip"));
}

TEST(Adverts, ASlowVideoIsAwaitedButAMissingOneIsGivenUp) {
    Game game = Veteran();
    Offer offer(game);
    // With both supplies empty, the requests have nowhere else to go.
    VideoSupply(game).empty = true;
    AdvertSupply(game).empty = true;
    const auto& library = game.device().Get<platform::LocalAdvertLibrary>();
    const int loads = library.LoadCount();
    offer.Ask();
    Hub().admobManager->ShowRewardAds();
    game.Wait(4);
    EXPECT_FALSE(Hub().isShowReward);
    Hub().admobManager->ShowInterstitialAds();
    game.Wait(4);
    // Three requests in eight seconds may cost three loads at most, so an empty library is not
    // asked again on every frame.
    EXPECT_LE(library.LoadCount(), loads + 3);

    // An advert that turns up now comes too late: the earlier requests have been given up and must
    // not open it.
    AdvertSupply(game).empty = false;
    game.Wait(1);
    EXPECT_EQ(ScreenOf(game).Current(), nullptr);

    // A load that is slow but under way is different. The offer waits the two seconds and is paid.
    AdvertSupply(game).loadSeconds = 2;
    Hub().admobManager->RequestReward();
    offer.Ask();
    WatchVideo(game);
    EXPECT_EQ(offer.paid, 1);
}

TEST(Adverts, InterstitialsStartWithTheFourthResult) {
    Game game = Veteran();
    for (int result = 1; result <= 3; ++result) {
        OpenResult(game);
        EXPECT_FALSE(game.HasButton("Advert.Close")) << result;
    }
    // The count of results goes on across scenes, so the next result is the fourth.
    LoadScene(SceneName::Main);
    game.Wait(1);

    OpenResult(game);
    EXPECT_EQ(Time::Scale(), 0);
    game.Press("Advert.Close");
    // Taken with the result still open. If the back key below closed more than the advert, the
    // number of buttons would differ.
    const std::size_t buttons = game.Buttons().size();

    OpenResult(game);
    EXPECT_TRUE(game.HasButton("Advert.Close"));
    game.Back();
    game.Frames(2);
    EXPECT_EQ(ScreenOf(game).Current(), nullptr);
    EXPECT_EQ(game.Buttons().size(), buttons) << "The back key went on to the game";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Adverts, VideosAndInterstitialsTakeTurns) {
    Game game = Veteran();
    Offer offer(game);
    // Three results count as seen, so the next one brings an interstitial at once.
    Hub().playCount = 3;
    OpenResult(game);
    // Asked for while the interstitial is up, so the video waits. Six seconds later it has not
    // paid, and it starts after the interstitial is closed.
    offer.Ask();
    game.Wait(6);
    EXPECT_EQ(offer.paid, 0);
    CloseInterstitial(game);

    // Now the other way round: the interstitial waits for the video to end, so by the time its
    // close button appears the offer has been paid.
    OpenResult(game);
    game.WaitForButton("Advert.Close");
    EXPECT_EQ(offer.paid, 1);
}

TEST(Adverts, EachFlavourUsesItsOwnUnits) {
    struct Case {
        std::string flavour, application, banner, interstitial, video;
    };
    // The paid Google flavour has videos but neither banner nor interstitial. The Apple flavours
    // and udp share one set of units and the application of the free Google flavour.
    const std::vector<Case> cases{
        {"googleFree", "strawbane-google-free", "google-free-banner", "google-free-interstitial", "google-free-video"},
        {"googlePayMent", "strawbane-google-paid", "none", "none", "google-paid-video"},
        {"appleFree", "strawbane-google-free", "other-banner", "other-interstitial", "other-video"},
        {"applePayMent", "strawbane-google-free", "other-banner", "other-interstitial", "other-video"},
        {"onstore", "strawbane-onstore", "onstore-banner", "onstore-interstitial", "onstore-video"},
        {"udp", "strawbane-google-free", "other-banner", "other-interstitial", "other-video"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.flavour);
        Game game = Veteran({.flavour = expected.flavour});
        AdvertScreen& screen = ScreenOf(game);
        const auto unitShown = [&] {
            game.Frames(2);
            return screen.Current() ? screen.Current()->unit : "none";
        };
        EXPECT_EQ(game.device().Get<platform::LocalAdvertLibrary>().ApplicationId(), expected.application);
        EXPECT_EQ(screen.banner ? screen.banner->unit : "none", expected.banner);
        Hub().admobManager->ShowInterstitialAds();
        EXPECT_EQ(unitShown(), expected.interstitial);
        // One advert is shown at a time, so the interstitial has to go before the video can come
        // up.
        screen.Dismiss();
        // Sends the request to the second library, whose unit depends on the flavour.
        VideoSupply(game).empty = true;
        Hub().videoAdsManager->FreeDerad();
        EXPECT_EQ(unitShown(), expected.video);
    }
}

TEST(Adverts, TheBannerSuitsTheScreenAndCanBeHidden) {
    // The two sides of the bound: a height of 640 still gets the smart banner, 641 the standard
    // one.
    for (const float height : {640.f, 641.f}) {
        Game game = Veteran({.size = {1136, height}});
        using platform::BannerFormat;
        EXPECT_EQ(ScreenOf(game).banner->format, height > 640 ? BannerFormat::Standard : BannerFormat::Smart);
        game.Frames(1);
        EXPECT_TRUE(game.Shows("Small wings"));
        Hub().admobManager->HideBannerAds();
        game.Frames(1);
        EXPECT_FALSE(game.Shows("Small wings"));
    }
}

TEST(Adverts, EveryLookIsSoundInEveryLanguage) {
    for (int language = 0; language < 3; ++language) {
        // A game for each language, as the language is taken from the stored record.
        Game game = Veteran({.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}}});
        for (int look = 0; look < 4; ++look) {
            Hub().admobManager->ShowInterstitialAds();
            game.Wait(15);
            EXPECT_THAT(game.Problems(), IsEmpty());
            CloseInterstitial(game);
            Hub().videoAdsManager->FreeDerad();
            EXPECT_THAT(game.Problems(), IsEmpty());
            WatchVideo(game);
        }
    }
}

TEST(Adverts, AnOfferPutsItsAmountWhereTheLanguageWantsIt) {
    const std::array captions{"Watch a video for 1,500 Derad", "1,500 마석 받기\n(영상 시청)"};
    for (int language = 0; language < 2; ++language) {
        Game game = Veteran({.set = {{"initPhoneLanguage", true}, {"initPhoneLanguageType", language}}});
        Instantiate(Template("Offer", [](Object& label) {
            // The fields are filled in on the template, so the copy has them when it starts and
            // writes its caption.
            auto& offer = label.Add<LanguageConvertAds>();
            offer.MainText = label.Add<Text>();
            offer.num = 1500;
        }));
        EXPECT_TRUE(game.Shows(captions.at(language)));
    }
}

/// Settings that give the partner game's page.
std::string WithPartnerPage(const platform::TemporaryFolder& folder) {
    const std::string settings = folder.Path() + "/settings.json";
    // The write returns an error, which is empty on success, hence the check for false. The file
    // lives no longer than the folder passed in.
    EXPECT_FALSE(platform::WriteFileSafely(settings, R"({"links": {"partnerGame": "https://store.example/game"}})"));
    return settings;
}

TEST(PartnerVisit, OpensThePageAndPaysOnceAfterFourSeconds) {
    const platform::TemporaryFolder folder;
    Game game = Veteran({.settingsFile = WithPartnerPage(folder)});
    // The dummy drops a little Derad meanwhile.
    const auto payments = [&] { return game.Record().derad / 1500; };

    Hub().videoAdsManager->PellhamFreeDerad();
    game.Wait(3.9);
    EXPECT_EQ(payments(), 0);
    game.Wait(0.2);
    EXPECT_EQ(payments(), 1);

    // A second visit neither pays nor opens the page again, so one link is listed at the end.
    Hub().videoAdsManager->PellhamFreeDerad();
    game.Wait(5);
    EXPECT_EQ(payments(), 1);
    EXPECT_THAT(game.Links(), ElementsAre("https://store.example/game"));
}

TEST(PartnerVisit, LeavingTheGameLosesNothing) {
    // A restart, a kill in the background, and a return to the game. Whichever way is taken, the
    // visit is marked and paid once.
    const std::vector<std::function<void(Game&)>> waysOut{
        [](Game& game) { game.Restart(); },
        [](Game& game) {
            game.Suspend();
            game.KillAndRestart();
        },
        [](Game& game) {
            game.Suspend();
            game.Resume();
            game.Wait(5);
        },
    };
    const platform::TemporaryFolder folder;
    for (const auto& leave : waysOut) {
        Game game = Veteran({.settingsFile = WithPartnerPage(folder)});
        Hub().videoAdsManager->PellhamFreeDerad();
        leave(game);
        EXPECT_EQ(game.Record().pellhamLink, 1);
        EXPECT_EQ(game.Record().derad / 1500, 1);
    }
}

TEST(PartnerVisit, WithoutAPageToOpenPaysNothing) {
    const platform::TemporaryFolder folder;
    const std::string notAPage = folder.Path() + "/not-a-page.json";
    EXPECT_FALSE(platform::WriteFileSafely(notAPage, R"({"links": {"partnerGame": "file:///etc/passwd"}})"));
    // No settings at all, and a link that is not a web address. Both must leave the visit
    // unmarked, also after the wait and the restart in which a payment could still arrive.
    for (const std::string& settings : {std::string(), notAPage}) {
        Game game = Veteran({.settingsFile = settings});
        Hub().videoAdsManager->PellhamFreeDerad();
        game.Wait(5);
        game.Restart();
        EXPECT_EQ(game.Record().pellhamLink, 0) << settings;
        EXPECT_EQ(game.Record().derad / 1500, 0) << settings;
        EXPECT_THAT(game.Links(), IsEmpty()) << settings;
    }
}

}  // namespace
}  // namespace game
