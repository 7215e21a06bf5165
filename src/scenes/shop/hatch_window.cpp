/*
 * Builds the window where eggs are hatched: an egg rocking on its nest before a night sky, a row
 * of buttons, and a strip of text near the bottom. The helpers hand the pictures, shows and
 * controls to the hatch component, which gets the press of the green button. The stage comes first
 * because both helpers place things on it.
 */
#include "core/flow/loading_manager.h"
#include "core/sound/sound_play.h"
#include "scenes/shop/dragon_windows.h"
#include "scenes/shop/fanfare.h"
#include "services/animation/turns.h"
#include "shops/dragons/dragon_egg_hatch_window.h"
#include "shops/dragons/pet_store_btn.h"
#include "texts/dragons.h"
#include "texts/kit.h"

namespace game {
namespace {

constexpr Vec2 kEggCentre{0, 40};
// Times the tiers' reach this gives shows 532, 874 and 1140 across. The two larger ones are wider
// than the window's 740 and rely on the stage to clip them.
constexpr float kFanfareSize = 760;

void AddEgg(Object& stage, DragonEggHatchWindow& hatch) {
    AddImage(stage, Place::Centred({460, 460}, kEggCentre), "ui/glow", kVioletText.WithAlpha(0.55f));
    // An empty layer that holds the place of the shows behind the nest and the egg. They can be
    // filled in only later, since they need the holder that they make spring.
    Object& lights = AddElement(stage, "Lights");
    AddImage(stage, Place::Centred({290, 138}, {0, -72}), "nests/wide");

    // It rocks about its foot.
    Object& cradle = AddElement(stage, "Cradle", Place::Centred({}, {0, -60}));
    auto& wobble = cradle.Add<RotateObjectGoBack>();
    wobble.z = 1;
    wobble.amount = 3;
    wobble.time = 0.7f;
    // Kept apart from the cradle, so that the shows can scale the egg while the cradle goes on
    // turning.
    Object& holder = AddElement(cradle, "Holder", Place::Centred({}, {0, 72}));
    hatch.mainImage = AddImage(holder, Place::Centred({280, 270}));
    hatch.fanfares = AddFanfares(lights, kEggCentre, kFanfareSize, holder);

    hatch.particleImage = AddImage(stage, Place::Centred({500, 500}, kEggCentre));
    // Hidden until the effect is due; its sound is set to play when it is shown.
    hatch.particleImage->object().Hide();
    hatch.particleImage->object().Add<SoundPlay>("shots/magic").OnEnablePlay = true;
}

void AddControls(const Window& window, Object& stage, DragonEggHatchWindow& hatch) {
    // The component gets the objects here and not the label or the buttons, the strip's own text
    // below excepted.
    hatch.explainText =
        AddLabel(stage, Place::BottomStrip(6, 62, 24), OnColour(23).Wrapped(), TextId::HatchExplanation).object();
    Object& buttons = AddButtonRow(window);
    hatch.cancelBtn = AddTextButton(buttons, kWindowButton, Tone::Red, TextId::Cancel, Hides(window.root)).object();
    hatch.okBtn = AddTextButton(buttons, kWindowButton, Tone::Green, TextId::HatchButton,
                                Calls(hatch, "ButtonDown", &DragonEggHatchWindow::ButtonDown), "icons/egg")
                      .object();
    // A plain picture in spite of its name: no press is bound to it.
    hatch.openningBtn = AddImage(window.body, Place::BottomStrip(4, 60, 30), "ui/pill", kShade).object();
    hatch.btnText = AddLabel(*hatch.openningBtn, Place::Fill({24, 0, 24, 0}), OnColour(30).In(kGoldText));
}

}  // namespace

DragonEggHatchWindow& AddHatchWindow(const ShopFrame& frame, PetShopContentSpawn& pets) {
    const Window window = AddWindow(frame.root, "Hatch", Place::Centred({740, 600}, {0, -14}));
    frame.loading.ExceptionPopupExit.emplace_back(window.root);
    frame.store.dragonEggHatchWindow = window.root;

    auto& hatch = window.root.Add<DragonEggHatchWindow>();
    hatch.petShopContentSpawn = pets;
    hatch.titleText = AddTitle(window, 400);
    hatch.soundPlay = window.root.Add<SoundPlay>("ui/hatch");
    hatch.BagicEgg = LoadSprite("eggs/plain");
    hatch.crackList = LoadFrames("eggs/crack");
    hatch.evolveSprite = LoadSprite("eggs/evolving");
    hatch.SpriteList = pets.dragonSprite;
    hatch.EffectList = LoadFrames("eggs/opening");

    // The lowest 82 of the body stay free of the stage; the text strip, which ends at 4 + 60 = 64,
    // fits in there.
    Object& stage = AddNightStage(window.body, Place::Fill({.bottom = 82}));
    AddEgg(stage, hatch);
    AddControls(window, stage, hatch);
    hatch.caution = AddShopNotice(frame, TextId::HatchTooFewEggs, "icons/egg");
    return hatch;
}

}  // namespace game
