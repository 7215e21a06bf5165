/*
 * Builds the duel's scene: an arena stage with two fighters, their name plates, a countdown before
 * the fight, a result window and the PlayBattle component that holds the result. The order of the
 * calls matters, since later steps read what earlier ones stored. The name plates hand their
 * labels to the fighters' bodies, the countdown takes the opponent's labels from there, and the
 * result window must be in the duel before the loading screen's list can refer to it.
 */
#include "scenes/modes/duel_scene.h"

#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "core/languages/local_text.h"
#include "core/sound/sound_play.h"
#include "modes/duel/play_battle.h"
#include "modes/duel/pvp_clear_popup_window.h"
#include "modes/duel/wait_battle_popup_window.h"
#include "scenes/modes/duel_plates.h"
#include "scenes/modes/gold_result_buttons.h"
#include "scenes/modes/rating_screens.h"
#include "scenes/stage/bodies.h"
#include "services/animation/removers.h"
#include "texts/duel.h"
#include "texts/mode_windows.h"

namespace game {
namespace {

/// Half of the widest screen, and more.
constexpr float kBannerLength = 900;
// The banners and the versus mark share this height, so the mark stays centred on the seam between
// the two banners.
constexpr float kBannerY = 110;

/// Comes in from the side while play is paused.
class SlideIn : public Component {
public:
    explicit SlideIn(float distance) : mDistance(distance) {}

private:
    void OnShow() override {
        // Home is wherever the object stands when it is shown, so its place must be set before
        // that. The jump to the start is made at once and only the way back is animated.
        const Vec3 home = object().LocalPosition();
        object().SetLocalPosition(home + Vec3(mDistance, 0, 0));
        Tween::MoveLocal(object(), home, 0.45f, Ease::OutQuint)->InRealTime();
    }

    float mDistance;
};

void AddBanner(Object& screen, BodySet& side, Corner corner) {
    const float outwards = corner == Corner::Left ? -1 : 1;
    // The banner's centre lies half its length plus 4 from the middle: 900 / 2 + 4 = 454 to either
    // side. The inner edges therefore stand 4 units off the middle, with a gap of 8 between them
    // under the versus mark.
    const Place place = Place::Centred({kBannerLength, 210}, {outwards * (kBannerLength / 2 + 4), kBannerY});
    Object& banner = AddImage(screen, place, corner == Corner::Left ? "ui/button_blue" : "ui/button_red").object();
    // The distance has the sign of the banner's own side, so the left one starts 900 units further
    // left and the right one 900 further right, and they meet in the middle.
    banner.Add<SlideIn>(outwards * kBannerLength);
    // Measured from the banner's centre back towards the middle of the screen. On the left it is
    // -1 * (320 - 450) = 130, which puts the face at -454 + 130 = -324; on the right it comes to
    // 324.
    const Vec2 face{outwards * (320 - kBannerLength / 2), 4};
    AddRays(banner, Place::Centred({360, 360}, face), kWhite);
    AddLikeness(banner, Place::Centred({240, 240}, face), side, corner, corner == Corner::Left ? kSkyTile : kPeachTile);
}

// The signal hangs under the HUD and not under the countdown's screen, so hiding that screen
// doesn't take the signal with it. It is handed over hidden, and its sound is set to play on being
// enabled.
Object& AddStartSignal(Object& hud) {
    Object& signal =
        AddLabel(hud, Place::Centred({700, 160}, {0, 20}), OnColour(110).In(kGoldText), TextId::DuelFight).object();
    signal.Add<PopIn>(0.2f);
    signal.Add<SoundPlay>("ui/go").OnEnablePlay = true;
    signal.Add<AutoOff>(0.9f);
    signal.Hide();
    return signal;
}

void AddCountdown(const Stage& stage, PlayerAI& opponent) {
    Object& screen = AddModalLayer(stage.windows, "Countdown");
    screen.Show();
    auto& countdown = screen.Add<WaitBattlePopupWindow>();
    // After the duel, which names the opponent.
    countdown.activationOrder = 1;
    // These are the labels that AddNamePlate gave to the opponent's bodies, so the opponent's
    // plate has to be added before the countdown.
    countdown.vsPlayerLv = opponent.GetHeroScript().playerLevel;
    countdown.vsPlayerName = opponent.GetHeroScript().playerName;
    countdown.startSignal = AddStartSignal(stage.hud);

    AddBanner(screen, stage.player, Corner::Left);
    AddBanner(screen, opponent, Corner::Right);
    AddVersusMark(screen, Place::Centred({300, 300}, {0, kBannerY})).Add<Throb>(0.05f);
    Object& plate = AddImage(screen, Place::Centred({760, 62}, {0, -82}), "ui/pill", kPlum).object();
    countdown.vsPlayer = AddLabel(plate, Place::Fill({.left = 24, .right = 24}), OnColour(34));

    countdown.countDown = AddLabel(screen, Place::Centred({600, 130}, {0, -186}), OnColour(96).In(kGoldText));
    Object& number = countdown.countDown->object();
    number.Add<PopIn>(1.8f);
    number.Add<SoundPlay>("ui/countdown").OnEnablePlay = true;
    number.Hide();
}

PvpClearPopupWIndow& AddResult(Object& windows) {
    const ResultWindow window = AddResultWindow(windows, "Result");
    auto& result = window.root.Add<PvpClearPopupWIndow>();
    // The labels come in as references to the window's own fields, so each call fills a different
    // pair. Both outcomes get their own gold, points and standing, because each list is a child of
    // its outcome and is seen only with it.
    const auto addLines = [](Object& outcome, Ref<Text>& gold, Ref<Text>& points) {
        Object& list = AddRewardList(outcome);
        gold = AddRewardLine(list, "icons/gold");
        points = AddRewardLine(list, "icons/trophy");
        AddStanding(list, Place::Centred({484, 62}));
    };
    // Neither outcome is shown here, unlike the single one of the dungeon, because which of the
    // two applies is known only when the duel ends.
    result.WinObj = AddOutcome(window, {Mood::Triumph, TextId::ResultVictory, TextId::DuelWon});
    result.LoseObj = AddOutcome(window, {Mood::Defeat, TextId::ResultDefeat, TextId::DuelLost, "modes/broken_sword"});
    addLines(*result.WinObj, result.WinGetCoinText, result.WinPointText);
    addLines(*result.LoseObj, result.loseGetCoinText, result.LosePointText);
    result.loseGetCoinText->object().Add<LocalText>(TextId::DuelGoldLost);
    AddGoldResultButtons(window, result);
    return result;
}

void AddHint(Object& bar) {
    Object& plate = AddImage(bar, Place::At(Anchor::Left, {36, -4}, {600, 54}), "ui/pill", kShade).object();
    AddImage(plate, Place::At(Anchor::Left, {-8, 0}, {66, 66}), "icons/duel");
    AddLabel(plate, Place::Fill({.left = 64, .right = 24}), OnColour(24), TextId::DuelHint);
}

}  // namespace

void BuildDuelScene(Object& scene) {
    const Stage stage = AddStage(scene, {.place = "places/arena", .music = "music/duel"});
    PlayerAI& opponent = AddOpponent(scene);
    AddNamePlate(stage.hud, stage.player, Corner::Left);
    AddNamePlate(stage.hud, opponent, Corner::Right);
    AddVersusMark(stage.hud, Place::At(Anchor::Top, {0, -120}, {120, 120}));
    AddHint(stage.bar);

    auto& duel = scene.AddChild("Duel").Add<PlayBattle>();
    stage.player.playBattle = duel;
    AddCountdown(stage, opponent);
    duel.pvpClearPopupWIndow = AddResult(stage.windows);
    // Reads the window back through the duel's field, so this line must stay below the one that
    // fills it.
    stage.loading.ExceptionPopup = {duel.pvpClearPopupWIndow->object()};
}

}  // namespace game
