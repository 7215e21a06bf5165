/*
 * Assembles what the stages have in common and returns a Stage that refers to its parts. The order
 * matters: the world's managers come first, then the player, and then the display, which is wired
 * to the player's bodies and counters. Settings and save notices come last because they take the
 * finished Stage.
 */
#include "scenes/stage/stage.h"

#include "battle/bullets/bullet_manager.h"
#include "battle/player/player.h"
#include "core/names.h"
#include "core/sound/sound_play.h"
#include "scenes/common/world_root.h"
#include "scenes/heroes/hero_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/services/settings/save_notices.h"
#include "scenes/services/settings/settings_window.h"
#include "scenes/stage/bodies.h"
#include "scenes/stage/boosts.h"
#include "scenes/stage/companions.h"
#include "scenes/stage/effects.h"
#include "scenes/stage/pickups.h"
#include "scenes/stage/shots.h"
#include "scenes/stage/spectacles.h"
#include "shops/widgets/text_exp.h"

namespace game {
namespace {

// Fills the managers with templates, so nothing appears yet. Several of the lists are looked up by
// position, in the order that their builders keep. One call fills both the party's and the guild's
// heroes.
void AddRegistries(Object& world, const StageOptions& options) {
    world.Add<ParticleManager>().list = EffectTemplates();
    world.Add<BillBoardManager>().list = PickupTemplates(options.goldScale);
    world.Add<BulletManager>().petList = PetBulletTemplates();
    auto& party = world.Add<PartyHeroManager>();
    party.PletList = PetTemplates(options.heroFeet);
    AddHeroTemplates(party, world.Add<GuildHeroManager>());
}

void AddMusic(Object& scene, std::string_view name) {
    auto& music = scene.AddChild("Music").Add<SoundPlay>(name);
    music.IsBGM = music.IsPlay = true;
}

/// Under the banner. Its two labels read as one line: "Hero lv7: 40 / 900".
void AddLevelPlate(Object& hud, const Player& player) {
    Object& plate = AddTile(hud, Place::At(Anchor::TopLeft, {16, -60}, {330, 66}), kShade);
    auto& level = plate.Add<TextLv>();
    level.textLv = AddLabel(plate, Place::At(Anchor::TopLeft, {14, -4}, {128, 30}), OnColour(22).Left());

    auto& exp = plate.Add<TextExp>();
    exp.mTextLv = level;
    exp.imageGuage = AddGauge(plate, Place::At(Anchor::BottomRight, {-12, 8}, {280, 22}), GaugeColour::Green);
    // The level's label ends at 14 + 128 = 142, and this one begins at 330 - 14 - 170 = 146, so
    // the two meet almost without a gap. Long figures shrink to as little as a quarter instead of
    // running into the level.
    exp.textExp = AddLabel(plate, Place::At(Anchor::TopRight, {-14, -5}, {170, 30}),
                           OnColour(20).Right().In(kMintTile).ShrinkingTo(0.25f));
    AddImage(plate, Place::At(Anchor::BottomLeft, {8, 4}, {30, 30}), "icons/exp");
    // The player's bodies must exist by now. They all share this one plate, so experience shows in
    // the same place whichever body reports it.
    for (const Ref<HeroObject>& body : player.bodies) body->textExp = exp;
}

/// They leave the corner to the settings button.
void AddCounters(Object& hud, Player& player) {
    // The gold's 250 and the other counter's 200 leave 14 between them in a width of 464.
    Object& counters = AddElement(hud, "Counters", Place::At(Anchor::TopRight, {-86, -14}, {464, 40}));
    player.textGold = counters.Add<TextGold>();
    player.textGold->textGold = AddCounter(counters, Place::LeftStrip(0, 250), "icons/gold");
    player.textDerad = counters.Add<TextDerad>();
    player.textDerad->textSoulStone = AddCounter(counters, Place::RightStrip(0, 200), "icons/derad");
}

}  // namespace

Stage AddStage(Object& scene, const StageOptions& options) {
    const WorldRoot root = AddWorldRoot(scene);
    root.loading.backBtnState = SceneName::Main;
    AddRegistries(root.object, options);
    AddBackdrop(scene, options.place);
    // A stage without a name for its music gets no music object at all.
    if (!options.music.empty()) AddMusic(scene, options.music);
    scene.AddChild("Damage numbers").SetTag(Tag::DamageFontManager);

    // Comes before the display, since the level plate goes through the player's bodies and the
    // counters are stored in the player.
    Player& player = AddPlayer(scene, options.heroFeet);
    AddFairies(player);
    AddLevelUpCheer(player.object());

    Object& hud = AddCanvas(scene, "Display", Layer::Hud);
    AddLevelPlate(hud, player);
    AddCounters(hud, player);
    // Has the height that the fever's flames are measured from, so the two must go on sharing
    // kBarHeight.
    Object& bar = AddImage(hud, Place::BottomStrip(0, kBarHeight), "ui/bar").object();
    AddBoosts(scene, bar, player, options.feverCry);

    // The billboard manager is looked up and dereferenced without a test, which relies on
    // AddRegistries having added it to the same object. The windows get a canvas apart from the
    // display, on a layer of their own.
    const Stage stage{.scene = scene,
                      .world = root.object,
                      .loading = root.loading,
                      .billBoards = *root.object.Find<BillBoardManager>(),
                      .player = player,
                      .hud = hud,
                      .windows = AddCanvas(scene, "Windows", Layer::Windows),
                      .bar = bar};
    AddSettings(stage);
    AddSaveNotices(stage);
    return stage;
}

}  // namespace game
