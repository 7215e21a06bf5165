/*
 * Holds the script of the tutorial as a table of speeches, and turns it into panels and fingers.
 * Each speech names its words, its place, its tokens, the controls it lights and how it is left.
 * The helpers give the controls as a list in order of preference, from which spotlights and
 * fingers follow the first one in view. The panels go into the tutorial's list in the order of the
 * table, so moving a row moves its step.
 */
#include "scenes/tutorial/lessons.h"

#include "core/ids.h"
#include "scenes/tutorial/guide_panel.h"
#include "services/tutorial/tutorial_controllor.h"
#include "shops/heroes/party_store_btn.h"
#include "texts/tutorial.h"

namespace game {
namespace {

constexpr auto kField = Speech::Where::Field;
constexpr auto kShop = Speech::Where::Shop;
constexpr auto kGoal = Speech::LeftBy::Goal;
constexpr auto kPress = Speech::LeftBy::Press;

/// A control of the stage, or the way out of the shop while that hides it.
Subjects OnStage(const TutorialControls& controls, const Subject& subject) {
    // The shop's close button must come first. A control that is merely covered by the shop still
    // counts as in view, so in the other order the finger would point at something the player
    // cannot reach.
    return {controls.CloseShop(), subject};
}

Subjects WayToShop(const TutorialControls& controls) {
    return {controls.Menu(StoreType::WeaponShop)};
}

Subjects WayToWeapon(const TutorialControls& controls) {
    // From the goal back to the start. While the shop is closed only the menu button is in view,
    // so the finger starts there. Once the shop is open it moves to the button for the next group,
    // to the first tab or to the weapon itself, whichever comes first in this list and is in view.
    return {controls.BuyFirstWeapon(), controls.Tab(0), controls.NextGroup(), controls.Menu(StoreType::WeaponShop)};
}

Subjects WayToParty(const TutorialControls& controls) {
    // The menu button comes last, for a player who has closed the shop again.
    return {controls.NextGroup(), controls.Menu(StoreType::WeaponShop)};
}

Subjects WayToHire(const TutorialControls& controls) {
    // There is no way back here: with the hire button out of view, nothing is marked.
    return {controls.Magician().buyButton->object()};
}

/// In the order of the tutorial's panels.
std::vector<Speech> Speeches(const TutorialControls& controls) {
    const auto onStage = [&controls](const Subject& subject) { return OnStage(controls, subject); };
    const Token red{"icons/potion_red"};
    const Token blue{"icons/potion_blue"};
    const Token green{"icons/potion_green"};
    // Keeps the potion's picture and adds the amount given, which is then written beside it. The
    // plain tokens have amount 0 and show the picture alone.
    const auto gift = [](Token potion) { return Token{potion.picture, TutorialControllor::kPotionGift}; };
    // A row without a last value is left by a tap. Two controls within one subject are lit
    // together, by a single box from the first to the last: Tab(1) and Tab(2) share one light,
    // whereas two separate subjects would light only the first in view.
    return {
        {TextId::GuideGreeting, kField, {{"weaponStore/000"}, {"enemies/main_boss/head"}}},
        {TextId::GuideTaps, kField, {{"icons/attack"}, {"icons/gold"}}},
        {TextId::GuideOpenShop, kField, {{"icons/gold"}, {"icons/gear"}}, WayToShop(controls), kGoal},

        {TextId::GuideGoldGift, kShop, {{"icons/gold", TutorialControllor::kGoldGift}}, {controls.ShopGold()}},
        {TextId::GuideEquipment, kShop, {{"icons/gold"}, {"icons/derad"}}, {*controls.Tab(0).parent()}},
        {TextId::GuideBuyWeapon, kShop, {{"weaponStore/001"}, {"icons/gold"}}, WayToWeapon(controls), kGoal},
        {TextId::GuideOpenParty, kShop, {{"icons/party"}}, WayToParty(controls), kGoal},
        {TextId::GuideParty, kShop, {{"icons/party"}, {"icons/clock"}}, {controls.Tab(0)}},
        {TextId::GuideGuild,
         kShop,
         {{"heroes/stal_dog/portrait"}, {"icons/egg"}},
         {{controls.Tab(1), controls.Tab(2)}}},
        {TextId::GuideHerself, kShop, {{"heroes/magician/bullet"}}, {controls.Magician().object()}},
        {TextId::GuideFreeHire, kShop, {{"icons/gift"}}, WayToHire(controls), kPress},

        {TextId::GuideTrain, kField, {{"icons/clock"}, {"icons/attack"}, {"icons/gear"}}},
        {TextId::GuideRaiders, kField, {{"enemies/sub_boss/head"}, {"enemies/main_boss/head"}}},
        {TextId::GuideFight, kField, {gift(red), gift(blue), gift(green)}, onStage(controls.Boss()), kGoal},

        {TextId::GuideWelcomeBack, kField, {{"icons/exp"}, {"icons/gold"}, {"icons/clock"}}, onStage(controls.Boss())},
        {TextId::GuidePotions,
         kField,
         {red, blue, green, {"icons/auto"}},
         onStage({controls.AutoPotion(), controls.Potion(PotionId::Green)})},
        {TextId::GuideFever, kField, {{"icons/fever"}, {"icons/critical"}}, onStage(controls.Fever())},
        {TextId::GuideQuests,
         kField,
         {{"icons/quests"}, {"icons/derad"}, {"icons/status"}},
         onStage({controls.Menu(StoreType::PlayerState), controls.Menu(StoreType::Character)})},
        {TextId::GuideRebirth,
         kField,
         {{"icons/rebirth"}, {"icons/derad"}, {"icons/exp"}},
         onStage(controls.Rebirth())},
        {TextId::GuideModes,
         kField,
         {{"icons/duel"}, {"icons/tower"}, {"icons/dungeon"}},
         onStage({controls.Duel(), controls.Dungeon()})},
        {TextId::GuideFarewell, kField, {{"icons/derad", TutorialControllor::kDeradGift}}},
    };
}

}  // namespace

void AddLessons(TutorialControllor& tutorial, const TutorialControls& controls) {
    for (const Speech& speech : Speeches(controls)) {
        Object& panel = AddGuidePanel(tutorial.object(), speech);
        // A panel's index here is its row in the table.
        tutorial.objectList.emplace_back(panel);
        // These two have no finger among the tutorial's own three.
        if (speech.textId == TextId::GuideBuyWeapon || speech.textId == TextId::GuideFreeHire) {
            // A child of the panel, so it shows and hides with it, and it follows the same
            // subjects as the panel's light.
            AddFinger(panel, speech.subjects);
        }
    }
    // In the order shop, party, boss, by which the tutorial's list is indexed. They belong to the
    // tutorial's object and not to a panel, so each is hidden here until it is shown by itself.
    for (const Subjects& way : {WayToShop(controls), WayToParty(controls), OnStage(controls, controls.Boss())}) {
        tutorial.anotherfingerList.emplace_back(AddFinger(tutorial.object(), way))->Hide();
    }
}

}  // namespace game
