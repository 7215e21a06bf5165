/*
 * Starts the game from a record that already owns nearly everything, then drives it by taps and
 * button presses. Train passes the time second by second, hires back the heroes that have left,
 * and checks at the end that the stage is still full. ChangeScene runs frames until the wanted
 * scene is there, and Fight taps until the run ends or a limit is reached.
 */
#include "support/busiest_stage.h"

#include <algorithm>
#include <stdexcept>

#include "battle/boosts/btn_auto_attack.h"
#include "battle/heroes/party_hero.h"
#include "core/hub/data_manager.h"
#include "engine/world.h"

namespace benchmarks {
namespace {

using namespace game;

constexpr float kHireSeconds = 300;
constexpr int kLongestFightSeconds = 90;
constexpr int kGuildLevel = 4;

platform::PreferenceEntries BusiestRecord() {
    // The record is built before the driver starts the game, so the counts come from a default
    // PlayerFields and not from Record().
    const PlayerFields sizes;
    platform::PreferenceEntries record{{"introView", 1},
                                       {"tutorialView", 1},
                                       {"tutorialViewCount", kTutorialStepCount - 1},
                                       {"tutorialBossBattle", 1},
                                       {"pvpIDPopupWindow", 1},
                                       {"rebirth", 10},
                                       {"mountBody", BodyId::Champion},
                                       {fmt::format("CharacterInfoDatabuy{}", int{BodyId::Champion}), 1},
                                       {fmt::format("CharacterInfoDataPermanentUse{}", int{BodyId::Champion}), 1},
                                       {"petDragonNum", PetId::EmberElder},
                                       {"autoAttackBuy", true},
                                       {"potionFairyBuy", true},
                                       {"manaStoneFairyBuy", true},
                                       {"weaponFairyBuy", true},
                                       {"weaponEffectAble", true}};
    const auto fill = [&record](const std::string& key, int count, const platform::PreferenceValue& value) {
        for (int i = 0; i < count; ++i) record.emplace(key + std::to_string(i), value);
    };
    fill("relicKey", sizes.relicNum, 1);
    fill("dragonKey", sizes.dragonListNum, 1);
    fill("ItemPotionKey", sizes.itemPotionNum, kStackLimit);
    fill("PartyInfoDatabuy", sizes.partyNum, 1);
    fill("PartyInfoDatatime", sizes.partyNum, kHireSeconds);
    fill("GuildInfoDatabuy", sizes.guildNum, 1);
    fill("GuildInfoDatalevel", sizes.guildNum, kGuildLevel);

    // Owns every item of a kind and wears the last one. With a count of 20, the keys numbered 0 to
    // 19 are set to 1, and both the mount and the buyHeight entry become 19.
    const auto wearLast = [&](const std::string& kind, int count) {
        fill("Item" + kind + "Key", count, 1);
        record.insert({{"mount" + kind, count - 1}, {"buyHeight" + kind, count - 1}});
    };
    wearLast("Weapon", sizes.itemWeaponNum);
    wearLast("Sheild", sizes.itemSheildNum);
    wearLast("Helmet", sizes.itemHelmetNum);
    wearLast("Cloak", sizes.itemCloakNum);
    return record;
}

// A hero whose `buy` is still 1 is skipped, so its remaining time is not topped up. The others
// need both steps: the fields mark the hire as running, and PlacePartyHero puts the hero on the
// stage.
void HireAgain() {
    for (int i = 0; i < Record().partyNum; ++i) {
        PartyInfoData& hire = *Record().partyInfoData.at(i);
        if (hire.buy == 1) continue;
        hire.buy = 1;
        hire.time = kHireSeconds;
        Hub().PlacePartyHero(i);
    }
}

// Guards the measurements: a paused game or a missing hero would make the stage look cheaper than
// it is. One running potion is enough to pass.
void RequireBusiest(const Object& scene) {
    const auto heroes = std::ssize(scene.FindAllInChildren<PartyHero>());
    const int potions = Hub().useRedPotion + Hub().useBluePotion + Hub().useGreenPotion;
    // A potion may have run out in this very frame.
    if (heroes != BusiestStage::kHeroes || potions == 0 || Time::Scale() == 0) {
        throw std::runtime_error(
            fmt::format("The stage has {} heroes and {} potions, at time scale {}", heroes, potions, Time::Scale()));
    }
}

}  // namespace

BusiestStage::BusiestStage(const std::string& dataFolder)
    : Driver({.set = BusiestRecord(), .date = DateTime{2024, 5, 15, 12}, .dataFolder = dataFolder, .skipLogo = true}) {
    Frames(1);
    CloseWindows();
}

void BusiestStage::Train(int seconds, int fingers) {
    // The button is looked up in the current scene and used without a check for null, so Train has
    // to be called where it exists. It is pressed only while switched off, so repeated calls leave
    // it alone.
    if (!world().SceneRoot().FindInChildren<BtnAutoAttack>()->switchOn) Press("BtnAutoAttack.BtnDown");
    for (int second = 0; second < seconds; ++second) {
        Attack(kTapsPerSecond, kTapsPerSecond, fingers);
        HireAgain();
    }
    RequireBusiest(world().SceneRoot());
}

void BusiestStage::ChangeScene(const std::string& name) {
    // Waiting for the loading scene first matters when `name` is the scene already running: the
    // second loop alone could end before the change had begun.
    LoadScene(name);
    while (Scene() != SceneName::Loading) Frames(1);
    while (Scene() != name) Frames(1);
}

void BusiestStage::Fight() {
    CloseWindows();
    // At most 90 * 5 = 450 turns of a fifth of a second each, so about 90 seconds. The time scale
    // is looked at before gamePlaying, so a pause is waited out and not taken for the end of the
    // run.
    for (int tap = 0; tap < kLongestFightSeconds * kTapsPerSecond; ++tap) {
        if (Time::Scale() == 0) {
            Wait(1.0 / kTapsPerSecond);
        } else if (Hub().gamePlaying) {
            Attack(1, kTapsPerSecond);
        } else {
            break;
        }
    }
    Wait(2);
}

void BusiestStage::CloseWindows() {
    // The buttons are listed afresh for each name, so a "Hide" that shows up once the advert has
    // gone is still pressed.
    for (const char* button : {"Advert.Close", "Hide"}) {
        if (HasButton(button)) Press(button);
    }
}

bool BusiestStage::HasButton(const std::string& name) const {
    const std::vector<playtest::ButtonState> buttons = Buttons();
    return std::any_of(buttons.begin(), buttons.end(), [&name](const auto& button) { return button.name == name; });
}

}  // namespace benchmarks
