/*
 * Builds two banners that show the game's own slides, both hidden until something shows them. They
 * share AddSlides and differ in their layer and in the strip behind the smart one. SlideShow picks
 * the slide from the clock and redraws when the slide or the language changes.
 */
#include "scenes/services/adverts/banners.h"

#include <array>

#include "core/hub/data_manager.h"
#include "scenes/kit/kit.h"
#include "texts/adverts.h"

namespace game {
namespace {

constexpr Vec2 kSize{320, 50};
constexpr double kSlideSeconds = 20;

struct Slide {
    const char* picture;
    int slogan;
    Colour ground;
};

constexpr std::array kSlides{
    Slide{"pets/000/fly_0", TextId::BannerDragon, kPeachTile},
    Slide{"heroes/stal_dog/portrait", TextId::BannerDog, kMintTile},
    Slide{"enemies/main_boss/head", TextId::BannerKing, kLilacTile},
    Slide{"heroes/magician/portrait", TextId::BannerFriends, kSkyTile},
};

/// Shows the slides in turn. It outlives scenes, so it also follows a change of language.
class SlideShow : public Component {
public:
    Ref<Image> ground;
    Ref<Image> picture;
    Ref<Text> slogan;
    Ref<Text> mark;

private:
    // Needed for the first drawing: the initial slide 0 and English may already match, and
    // OnUpdate would then see no change.
    void OnShow() override { Present(); }
    void OnUpdate() override {
        if (Due() != mSlide || Hub().phoneLanguage != mLanguage) Present();
    }

    // Works from real time, not from a counter, so banners shown together agree. At 50 seconds 50
    // / 20 gives slide 2, and at 80 the four slides start again.
    static std::size_t Due() { return static_cast<std::size_t>(Time::RealNow() / kSlideSeconds) % kSlides.size(); }

    void Present() {
        mSlide = Due();
        mLanguage = Hub().phoneLanguage;
        const Slide& slide = kSlides.at(mSlide);
        ground->colour = slide.ground;
        picture->sprite = LoadSprite(slide.picture);
        slogan->Set(Word(slide.slogan));
        mark->Set(Word(TextId::AdvertMark));
    }

    std::size_t mSlide = 0;
    PhoneLanguage mLanguage = PhoneLanguage::English;
};

void AddSlides(Object& canvas) {
    Object& banner = AddElement(canvas, "Slides", Place::At(Anchor::TopLeft, {}, kSize));
    AddBackground(banner, kPlum);
    auto& show = banner.Add<SlideShow>();
    // The inset of 2 lets the plum background show as a border. White is only a start, as Present
    // sets the slide's colour.
    show.ground = AddBackground(AddElement(banner, "Ground", Place::Fill(Insets::All(2))), kWhite);
    show.picture = AddImage(banner, Place::At(Anchor::Left, {6, 0}, {42, 42}));
    // The margins clear the picture, which ends at 48, and the mark, which takes 48 on the right.
    // That leaves 216 units for the slogan.
    show.slogan = AddLabel(banner, Place::Fill({54, 3, 50, 3}), OnParchment(17).Left().Wrapped());
    Object& mark = AddImage(banner, Place::At(Anchor::Right, {-6, 0}, {42, 20}), "ui/pill", kShade).object();
    show.mark = AddLabel(mark, Place::Fill({4, 0, 4, 0}), OnParchment(13).In(kWhite));
}

Object& AddBannerCanvas(Object& parent, std::string name, int layer) {
    Object& canvas = AddCanvas(parent, std::move(name), layer);
    canvas.Hide();
    return canvas;
}

}  // namespace

Object& AddStandardBanner(Object& parent) {
    Object& canvas = AddBannerCanvas(parent, "StandardBanner", Layer::Windows - 1);
    AddSlides(canvas);
    return canvas;
}

Object& AddSmartBanner(Object& parent) {
    // Behind the display, whose counters and buttons share the top of the screen with it.
    Object& canvas = AddBannerCanvas(parent, "SmartBanner", Layer::Hud - 1);
    // The strip runs across the whole screen, while the slides cover only 320 units at its left.
    AddBackground(AddElement(canvas, "Strip", Place::TopStrip(0, kSize.y)), kPlum.WithAlpha(0.45f));
    AddSlides(canvas);
    return canvas;
}

}  // namespace game
