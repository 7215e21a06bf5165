/*
 * Each fairy checks the record once a second, and shows its figure once the purchase is recorded.
 * The attack and gift fairies latch onFairy, so later checks don't start their routines again; the
 * potion and weapon fairies simply repeat their work at each check.
 */
#include "battle/boosts/fairies.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kAttackSeconds = 0.25f;
constexpr float kGiftSeconds = 30;
constexpr int kGiftDerad = 2;
constexpr int kPotionStock = 999;

}  // namespace

void Fairy::Appear() const {
    fairy->Show();
    effect->Show();
}

Routine Fairy::Watch() {
    co_await NextFrame();
    while (true) {
        Check();
        co_await Seconds(1);
    }
}

void AutoFairy::OnAutoAttack() {
    if (onFairy || !Record().autoAttackBuy) return;
    // Once onFairy is cleared, the next check comes here again, within about a second, so an
    // earlier routine is stopped before its handle is overwritten.
    Stop(mAutoCol);
    mAutoCol = Start(OnAutoAttackCol());
}

Routine AutoFairy::OnAutoAttackCol() {
    onFairy = true;
    co_await NextFrame();
    Appear();
    Hub().player->GetHeroScript().AutoAttack(true, kAttackSeconds, kAttackSeconds);
}

void ManaStoneFairy::OnManastone() {
    if (!onFairy && Record().manaStoneFairyBuy) Start(OnAutoManaStoneCol());
}

Routine ManaStoneFairy::OnAutoManaStoneCol() {
    onFairy = true;
    co_await NextFrame();
    Appear();
    while (true) {
        co_await Seconds(kGiftSeconds);
        Hub().AddGoldAndDerad(ItemKind::Derad, kGiftDerad);
    }
}

void PotionFairy::OnPotionFairy() const {
    if (!Record().potionFairyBuy) return;
    Appear();
    for (const int potion : {PotionId::Red, PotionId::Blue, PotionId::Green}) {
        Hub().SetItem(ItemKind::Potion, potion, kPotionStock);
    }
}

void WeaponFairy::Check() {
    if (Record().weaponFairyBuy) Appear();
}

}  // namespace game
