/*
 * Spends a potion, raises that colour's flag in the hub for a time, and counts the seconds down on
 * the button. The button's interactable state doubles as the lock: it is off while the boost runs,
 * so a second press does nothing.
 */
#include "battle/boosts/potion_button.h"

#include <array>

#include "core/hub/data_manager.h"
#include "core/tutorial_steps.h"

namespace game {
namespace {

// Pointers to members let one class serve the three colours: PotionId picks the level that
// lengthens a boost and the flag that it raises.
struct Potion {
    int PlayerFields::*level;
    bool DataManager::*running;
};

/// By PotionId.
constexpr std::array<Potion, 3> kPotions = {{{&PlayerFields::addRedPotion, &DataManager::useRedPotion},
                                             {&PlayerFields::addBluePotion, &DataManager::useBluePotion},
                                             {&PlayerFields::addGreenPotion, &DataManager::useGreenPotion}}};

constexpr float kBaseSeconds = 15;
constexpr float kSecondsPerLevel = 0.2f;
constexpr float kChaliceSeconds = 3;

float PetSeconds(int pet) {
    switch (pet) {
        case PetId::HerbWhelp: return 2;
        case PetId::HerbDrake: return 10;
        case PetId::HerbElder: return 25;
        default: return 0;
    }
}

}  // namespace

bool CanDrinkPotions() {
    return Hub().gamePlaying && (Record().tutorialView == 1 || Record().tutorialViewCount >= TutorialStep::GivePotions);
}

BtnPotion1::BtnPotion1() : PotionButton(PotionId::Red) {}

BtnPotion2::BtnPotion2() : PotionButton(PotionId::Blue) {}

BtnPotion3::BtnPotion3() : PotionButton(PotionId::Green) {}

void PotionButton::BtnDown() {
    if (!potionbtn->interactable || !CanDrinkPotions() || Record().itemPotionList.at(mPotion) <= 0) return;
    Start(&PotionButton::StartCoolTime);
    Hub().UseItem(ItemKind::Potion, mPotion, 1);
    PlaySound(SoundName::potion);
    Load();
}

void PotionButton::Load() const {
    potionNum->Set(std::to_string(Record().itemPotionList.at(mPotion)));
}

Routine PotionButton::StartCoolTime() {
    SetRunning(true);
    const float duration = Duration();
    float left = duration;
    // The next step is tried before waiting, so the boost ends about a frame early rather than
    // late. It also ends when play stops.
    while (left - Time::Delta() > 0 && Hub().gamePlaying) {
        co_await NextFrame();
        left -= Time::Delta();
        coolTime->Set(fmt::format("{:.1f}", left));
        timeLeft->SetFill(left / duration);
    }
    SetRunning(false);
}

float PotionButton::Duration() const {
    const int level = Record().*kPotions.at(mPotion).level;
    // Level 10 with the chalice and a HerbDrake gives 2 + 15 + 3 + 10 = 30 seconds.
    return kSecondsPerLevel * static_cast<float>(level) + kBaseSeconds +
           (HasRelic(RelicId::Chalice) ? kChaliceSeconds : 0) + PetSeconds(Record().petDragonNum);
}

// Hiding the button comes through here too, so its flag doesn't stay raised without a countdown.
void PotionButton::SetRunning(bool running) const {
    Hub().*kPotions.at(mPotion).running = running;
    potionbtn->interactable = !running;
    coolTime->Set({});
    coolTime->object().SetActive(running);
    timeLeft->SetFill(running ? 1 : 0);
}

}  // namespace game
