/*
 * Keeps the tutorial's place in one counter of the record, tutorialViewCount. ButtonDown hands it
 * to one of five handlers by range, and the handler shows or hides panels, gives gifts and may
 * raise the counter. Where a step waits for a goal, OnUpdate polls for it, and Advance raises the
 * counter and runs the next step at once. ButtonDown does nothing unless onTutolial is true, so
 * that flag is cleared while the player's taps should attack. Both the last step and an early exit
 * end in Skip.
 */
#include "services/tutorial/tutorial_controllor.h"

#include "battle/activation.h"
#include "core/flow/loading_manager.h"
#include "core/hub/data_manager.h"
#include "core/tutorial_steps.h"
#include "shops/heroes/party_store_btn.h"
#include "shops/screen/store.h"
#include "shops/widgets/record_texts.h"

namespace game {
namespace {

using namespace TutorialStep;

// Skip stores Finish and RunClosingStep ignores anything above it, so Finish has to remain the
// last step.
static_assert(Finish == kTutorialStepCount - 1);

/// A little longer than the countdown that the player sees.
constexpr float kLongWaitSeconds = 303;

constexpr int kShopFinger = 0;
constexpr int kPartyFinger = 1;
constexpr int kBossFinger = 2;

}  // namespace

TutorialControllor::TutorialControllor() {
    // A goal must be seen before the player's next tap, which would repeat its step and might undo it.
    activationOrder = kBeforeTheStage - 1;
}

void TutorialControllor::StartTutorial() {
    if (Record().tutorialView == 1) return PutAway();
    ShowNotice(true);
    Hub().waitbossBattleStart = true;
    onTutolial = true;
    // Runs the stored step at once, so that a resumed tutorial needs no tap to bring its panel
    // back.
    ButtonDown();
}

void TutorialControllor::ButtonDown() {
    if (!onTutolial) return;
    const int step = Record().tutorialViewCount;
    // The ranges rely on the order of the step values: a new step goes to the handler whose range
    // it falls into.
    if (step < GiveGold) {
        RunOpeningStep(step);
    } else if (step < ExplainParty) {
        RunWeaponStep(step);
    } else if (step < StartCountdown) {
        RunPartyStep(step);
    } else if (step < WelcomeBack) {
        RunBossStep(step);
    } else {
        RunClosingStep(step);
    }
}

void TutorialControllor::Skip() {
    Record().tutorialView = 1;
    Record().tutorialViewCount = Finish;
    onTutolial = false;
    Record().Save();
    PutAway();
}

void TutorialControllor::OnUpdate() {
    const SavePlayerNewData& record = Record();
    if (record.tutorialView != 0) return;
    bool reached = false;
    switch (record.tutorialViewCount) {
        // Taps attack while gold is short. At 1499 onTutolial is false; at 1500 it turns true
        // before Advance, whose ButtonDown would otherwise return without running the next step.
        case AwaitGold: reached = onTutolial = record.gold >= kGoldGoal; break;
        case AwaitShop: reached = Hub().shopWindow; break;
        case AwaitWeapon: reached = record.mountWeapon >= 1; break;
        case AwaitParty: reached = store->GetStoreType() == StoreType::PartyMember; break;
        case AwaitBoss: reached = record.tutorialBossBattle == 1; break;
        // A tap on the button one step early finds no gold, and turns it grey.
        case HireMagician: partyStoreBtn->FreeMagicianBtnOn(); break;
        case AwaitCountdown:
            // The exchange lets one wait start, however many updates pass at this step.
            if (!std::exchange(mWaitStarted, true)) Start(Checktutorial());
            break;
        default: break;
    }
    if (reached) Advance();
}

void TutorialControllor::RunOpeningStep(int step) {
    switch (step) {
        case Greet: return OnCurScene(0);
        case ExplainTaps: return NextScene(1);
        // Hides the panel and moves the counter on, then falls through. A later run at AwaitGold
        // enters below and leaves the counter alone.
        case SetGoldGoal: OffCurScene(1); [[fallthrough]];
        case AwaitGold: return goldCount->Show();
        case PointAtShop: OnCurScene(2); [[fallthrough]];
        case AwaitShop:
            goldCount->Hide();
            objectList.at(2)->Show();
            return anotherfingerList.at(kShopFinger)->Show();
        default: return;
    }
}

void TutorialControllor::RunWeaponStep(int step) {
    // On a resumed tutorial the store may be closed or on another tab, so both are put right
    // before the panel shows.
    store->object().Show();
    if (store->GetStoreType() != StoreType::WeaponShop) store->OpenGroup(StoreType::WeaponShop);
    switch (step) {
        case GiveGold:
            // NextScene moves the counter on in the same call, so a second tap does not give the
            // gold again.
            Hub().AddGoldAndDerad(ItemKind::Gold, kGoldGift);
            store->textGold->Load();
            anotherfingerList.at(kShopFinger)->Hide();
            return NextScene(3);
        case ExplainEquipment: store->ResetWeaponShop(); return NextScene(4);
        case PointAtWeapon: return NextScene(5);
        case AwaitWeapon: return objectList.at(5)->Show();
        case PointAtParty: NextScene(6); [[fallthrough]];
        default: objectList.at(6)->Show(); return anotherfingerList.at(kPartyFinger)->Show();
    }
}

void TutorialControllor::RunPartyStep(int step) {
    store->object().Show();
    if (!partyStoreBtn->IsShown()) store->OpenGroup(StoreType::PartyMember);
    switch (step) {
        case ExplainParty: anotherfingerList.at(kPartyFinger)->Hide(); return NextScene(7);
        case ExplainGuild: return NextScene(8);
        case PresentMagician: partyStoreBtn->FreeMagicianBtnOn(); return NextScene(9);
        case OfferMagician: partyStoreBtn->FreeMagicianBtnOn(); return NextScene(10);
        default:
            partyStoreBtn->FreeBuyMagician();
            store->object().Hide();
            return NextScene(11);
    }
}

void TutorialControllor::RunBossStep(int step) {
    switch (step) {
        case StartCountdown:
        // Resuming at AwaitCountdown also runs this line and moves the counter on, which drops the
        // wait. A tap during a running wait cannot do so, because Checktutorial has cleared
        // onTutolial.
        case AwaitCountdown: timerCount->Show(); return OffCurScene(11);
        case AnnounceBoss:
            store->object().Hide();
            Hub().waitbossBattleStart = false;
            timerCount->Hide();
            return OnCurScene(12);
        case GivePotions:
            for (const int potion : {PotionId::Red, PotionId::Blue, PotionId::Green}) {
                Hub().AddItem(ItemKind::Potion, potion, kPotionGift);
            }
            // Set before falling through, so that LeadToBoss points at the boss button instead of
            // loading the battle.
            Hub().mBossBattleOneTurn = true;
            NextScene(13);
            [[fallthrough]];
        default: return LeadToBoss();
    }
}

void TutorialControllor::RunClosingStep(int step) {
    if (step > Finish) return;
    anotherfingerList.at(kBossFinger)->Hide();
    if (step >= SayFarewell) ShowNotice(false);
    // WelcomeBack shows panel 14 in place of 13, the step after it 15 in place of 14, and so on up
    // to Finish, which has no panel.
    if (step < Finish) return NextScene(14 + step - WelcomeBack);
    Hub().AddGoldAndDerad(ItemKind::Derad, kDeradGift);
    Skip();
}

/// A player who was given the potions in an earlier launch is taken straight into the battle.
void TutorialControllor::LeadToBoss() {
    Hub().waitbossBattleStart = false;
    if (Hub().mBossBattleOneTurn) {
        objectList.at(13)->Show();
        anotherfingerList.at(kBossFinger)->Show();
    } else if (Record().tutorialBossBattle == 0) {
        Hub().loadingManager->BossBattleBagic();
        LoadScene(SceneName::Boss);
    }
}

void TutorialControllor::Advance() {
    ++Record().tutorialViewCount;
    ButtonDown();
}

Routine TutorialControllor::Checktutorial() {
    onTutolial = false;
    co_await Seconds(kLongWaitSeconds);
    // A stage that starts at this step goes on without waiting.
    if (Record().tutorialViewCount != AwaitCountdown) co_return;
    // Has to come before Advance, since ButtonDown ignores calls while this is false.
    onTutolial = true;
    Advance();
}

void TutorialControllor::OnCurScene(int panel) {
    objectList.at(panel)->Show();
    ++Record().tutorialViewCount;
}

void TutorialControllor::NextScene(int panel) {
    objectList.at(panel - 1)->Hide();
    OnCurScene(panel);
}

void TutorialControllor::OffCurScene(int panel) {
    objectList.at(panel)->Hide();
    ++Record().tutorialViewCount;
}

void TutorialControllor::ShowNotice(bool shown) const {
    if (tutorialNotice) tutorialNotice->SetActive(shown);
}

/// Also frees the boss button, which may still be held for a record that a saved game has just replaced.
void TutorialControllor::PutAway() const {
    Hub().waitbossBattleStart = false;
    ShowNotice(false);
    object().Hide();
}

}  // namespace game
