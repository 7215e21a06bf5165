/*
 * Describes the full-screen adverts as Templates, each of which fills a canvas when it is built.
 * Both kinds start with AddAdvert, which lays out the backdrop, the mark, the frame and the tip,
 * and returns the element that a poster or a cartoon then fills. Their buttons and the progress
 * bar look up the AdvertScreen at the moment of use, so it has to be on the device by the time an
 * advert is shown.
 */
#include "scenes/services/adverts/full_screen_adverts.h"

#include "platform/adverts/local/advert_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/services/adverts/cartoon.h"
#include "scenes/services/adverts/cartoon_scripts.h"
#include "scenes/start/night_backdrop.h"
#include "texts/adverts.h"
#include "texts/tips.h"

namespace game {
namespace {

using platform::AdvertScreen;

constexpr Vec2 kPictureSize{880, 440};
constexpr Vec2 kFrameCentre{0, 50};
constexpr float kFrameWidth = 18;

AdvertScreen& CurrentAdvertScreen() {
    return platform::CurrentDevice().Get<AdvertScreen>();
}

Press Dismisses(std::string name) {
    return {std::move(name), [] { CurrentAdvertScreen().Dismiss(); }};
}

/// Fills the Image of its object as the video runs.
class VideoProgress : public Component {
    // Sets the fill at once, so the bar does not wait for the first update to be right.
    void OnShow() override { OnUpdate(); }
    void OnUpdate() override {
        // The Image has to be on the same object as this component, which is why Video adds it to
        // the gauge's fill.
        object().Find<Image>()->SetFill(CurrentAdvertScreen().Elapsed() / AdvertScreen::kVideoSeconds);
    }
};

/// Makes an object the canvas of an advert, with what all of them have. Returns the place of its picture.
Object& AddAdvert(Object& canvas, int tipId) {
    canvas.Add<Rect>();
    canvas.Add<Canvas>(Layer::Adverts);
    AddNightBackdrop(canvas);
    Object& mark = AddImage(canvas, Place::At(Anchor::TopLeft, {20, -20}, {96, 40}), "ui/pill", kShade).object();
    AddLabel(mark, Place::Fill({10, 0, 10, 0}), OnColour(22), TextId::AdvertMark);

    // The border goes on both sides, so a picture of 880 by 440 gets a frame of 916 by 476.
    Object& frame =
        AddImage(canvas, Place::Centred(kPictureSize + 2 * kFrameWidth, kFrameCentre), "ui/window").object();
    // A child of the frame, though it hangs below it, so the two move together.
    Object& tip = AddCard(frame, Place::At(Anchor::Bottom, {0, -84}, {kPictureSize.x + 2 * kFrameWidth, 72}));
    AddImage(tip, Place::At(Anchor::Left, {14, 1}, {50, 50}), "icons/help");
    AddLabel(tip, Place::Fill({74, 6, 20, 8}), OnParchment(24).Wrapped(), tipId);
    return AddElement(frame, "Picture", Place::Centred(kPictureSize));
}

Template Interstitial(std::string poster, int tipId) {
    // The poster's name is moved into the function, which may run long after this call has
    // returned.
    return {
        "Interstitial", [poster = std::move(poster), tipId](Object& canvas) {
            Object& picture = AddAdvert(canvas, tipId);
            AddImage(picture, Place::Fill(), poster);
            AddImage(picture, Place::At(Anchor::TopLeft, {-70, 60}, {170, 162}), "story/crest")
                .object()
                .Add<Throb>(0.02f);
            AddLabel(canvas, Place::Centred({900, 50}, {0, -312}), OnColour(32).In(kGoldText), TextId::PosterSlogan);
            AddIconButton(canvas, Place::At(Anchor::TopRight, {-20, -20}, {76, 76}), Tone::Red, "icons/close",
                          Dismisses("Advert.Close"));
        }};
}

Template Video(std::vector<Cue> (*script)(), int tipId) {
    return {"Video", [script, tipId](Object& canvas) {
                // The script is called anew for each canvas, since AddCartoon takes its list of
                // cues apart.
                AddCartoon(AddAdvert(canvas, tipId), script());
                Image& progress = AddGauge(canvas, Place::Centred({840, 34}, {-20, -308}), GaugeColour::Violet);
                progress.object().Add<VideoProgress>();
                // The label and the gift go on the parent of the fill, which stands for the whole
                // gauge.
                Object& gauge = *progress.object().parent();
                AddLabel(gauge, Place::Fill({20, 0, 20, 0}), OnColour(19), TextId::VideoHint);
                AddImage(gauge, Place::At(Anchor::Right, {58, 2}, {62, 62}), "icons/gift").object().Add<Throb>(0.06f);
                AddTextButton(canvas, Place::At(Anchor::TopRight, {-20, -20}, {150, 62}), Tone::Red, TextId::VideoSkip,
                              Dismisses("Advert.Skip"));
            }};
}

}  // namespace

std::vector<Template> InterstitialLooks() {
    return {Interstitial("story/intro_3", TextId::TipFever), Interstitial("story/intro_2", TextId::TipTower),
            Interstitial("story/intro_1", TextId::TipSoulStones),
            Interstitial("story/intro_0", TextId::TipRebirthKeeps)};
}

std::vector<Template> VideoLooks() {
    // Script and tip are paired by subject: the egg with eggs, the raid with the dungeon.
    return {Video(BuriedEggScript, TextId::TipEggs), Video(TreasureRaidScript, TextId::TipDungeon)};
}

}  // namespace game
