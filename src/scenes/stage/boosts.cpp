/*
 * Fills the bar from its right edge leftwards with potions and toggle, and gives the fever gauge
 * the room that remains. The offsets build on one another, so a change to the potion pitch or the
 * toggle size also moves or narrows what lies to the left. The finished controls are stored in the
 * Player, from which the toggle takes its list of potions.
 */
#include "scenes/stage/boosts.h"

#include "battle/boosts/btn_auto_attack.h"
#include "battle/boosts/fever_guage.h"
#include "battle/boosts/potion_button.h"
#include "battle/player/player.h"
#include "core/sound/sound_play.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/spectacles.h"
#include "scenes/stage/stage.h"
#include "texts/stage.h"

namespace game {
namespace {

constexpr float kMargin = 10;
constexpr float kPotionSize = 88;
// Leaves a gap of 6 between neighbouring potions.
constexpr float kPotionPitch = 94;
constexpr Vec2 kToggleSize{76, 84};
// Clears all three potions: 10 + 3 * 94 + 2 = 294 from the right edge.
constexpr float kToggleRight = kMargin + 3 * kPotionPitch + 2;
/// The bar's lip takes the top of it.
constexpr float kMiddle = -4;

// Potion chooses the component and must derive from PotionButton, through which everything here is
// wired. Place 0 is the one nearest the edge, and place 2 gives an offset of -10 - 2 * 94 = -198.
template <class Potion>
PotionButton& AddPotion(Object& bar, std::string_view icon, float placeFromRight, Colour tint) {
    const Vec2 offset(-kMargin - placeFromRight * kPotionPitch, kMiddle);
    Object& slot = AddElement(bar, "Potion", Place::At(Anchor::Right, offset, Vec2(kPotionSize)));
    auto& potion = slot.Add<Potion>();
    potion.potionbtn = AddRoundButton(slot, Place::Fill(), Calls(potion, "BtnDown", &PotionButton::BtnDown));
    Object& face = potion.potionbtn->object();
    // The disabled button keeps the normal disc, so its state is not shown by a change of picture.
    potion.potionbtn->disabledSprite = potion.potionbtn->image()->sprite;

    // While it works, the disc is full of the potion, and drains.
    potion.timeLeft = AddImage(face, Place::Fill(), "ui/round_button", tint);
    potion.timeLeft->fillFrom = FillFrom::Bottom;
    // Starts empty, since no potion is working yet.
    potion.timeLeft->SetFill(0);
    AddImage(face, Place::Centred({62, 62}, {0, 3}), icon);
    potion.coolTime = AddLabel(face, Place::Centred({80, 36}, {0, 2}), OnColour(28));
    potion.coolTime->object().Hide();
    potion.potionNum = AddLabel(face, Place::At(Anchor::BottomRight, {2, -2}, {70, 28}), OnColour(22).Right());
    return potion;
}

void AddToggle(Object& bar, const Player& player) {
    Object& slot = AddElement(bar, "Auto", Place::At(Anchor::Right, {-kToggleRight, kMiddle}, kToggleSize));
    auto& toggle = slot.Add<BtnAutoAttack>();
    toggle.imageTargetBtn = AddMenuButton(slot, Place::Fill(), Tone::Wood, "icons/auto", TextId::AutoPotion,
                                          Calls(toggle, "BtnDown", &BtnAutoAttack::BtnDown));
    toggle.imageOnBtn = LookOf(Tone::Blue);
    // The same tone as the button is made with above, so it starts out looking switched off.
    toggle.imageOffBtn = LookOf(Tone::Wood);
    // Reads the player's list as it is now, so the potions must have been added before.
    toggle.potions = player.potionButtons;
}

FeverGuage& AddFeverGauge(Object& bar) {
    // The right inset is 294 + 76 + 14 = 384, which ends the gauge 14 short of the toggle.
    const Insets room{.left = kBarFreeWidth + 10, .top = 16, .right = kToggleRight + kToggleSize.x + 14, .bottom = 18};
    Object& panel = AddElement(bar, "Fever", Place::Fill(room));
    AddLabel(panel, Place::Fill({.left = 36, .top = 4, .bottom = 34}), OnColour(24).In(kOrangeText),
             TextId::FeverGauge);

    auto& fever = panel.Add<FeverGuage>();
    fever.feverGuageImg = AddGauge(panel, Place::Fill({.left = 36, .top = 40, .bottom = 2}), GaugeColour::Orange);
    fever.feverSound = panel.Add<SoundPlay>("skills/fever");
    AddImage(panel, Place::At(Anchor::BottomLeft, {-6, -4}, {52, 52}), "icons/fever");
    return fever;
}

}  // namespace

// The order matters: the gauge must exist before its spectacle is attached, and the potions before
// the toggle. The player must already stand in its place, as its position is passed to the
// spectacle.
void AddBoosts(Object& scene, Object& bar, Player& player, Vec3 feverCry) {
    player.feverGuage = AddFeverGauge(bar);
    player.feverGuage->feverAni = AddFeverSpectacle(scene, player.object().Position(), feverCry);
    player.potionButtons = {AddPotion<BtnPotion1>(bar, "icons/potion_red", 2, Colour::Rgb(0xff8f86)),
                            AddPotion<BtnPotion2>(bar, "icons/potion_blue", 1, Colour::Rgb(0x7cc4ff)),
                            AddPotion<BtnPotion3>(bar, "icons/potion_green", 0, Colour::Rgb(0x9be878))};
    AddToggle(bar, player);
}

}  // namespace game
