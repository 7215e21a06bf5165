#pragma once

#include "core/prelude.h"

namespace game {

class PartyStoreBtn;
class Store;

/// Leads a new player through thirty steps. The record holds the step whose action comes next: a tap runs it, and
/// so does the start of the main stage. A step that waits for a goal only shows its panel again.
class TutorialControllor : public Component {
public:
    static constexpr std::int64_t kGoldGoal = 1500;
    static constexpr std::int64_t kGoldGift = 450;
    static constexpr int kPotionGift = 3;
    static constexpr std::int64_t kDeradGift = 100;

    /// The twenty-one panels.
    std::vector<Ref<Object>> objectList;
    Ref<Store> store;
    /// The magician's row.
    Ref<PartyStoreBtn> partyStoreBtn;
    /// Taps belong to the tutorial, and do not attack.
    bool onTutolial = false;
    /// May be empty.
    Ref<Object> tutorialNotice;
    Ref<Object> goldCount;
    Ref<Object> timerCount;
    /// They point at the equipment's button, the shop's arrow and the boss button.
    std::vector<Ref<Object>> anotherfingerList;

    TutorialControllor();

    /// Begins or resumes the tutorial, or puts a finished one away.
    void StartTutorial();
    /// Runs the action of the present step.
    void ButtonDown();
    /// Ends the tutorial where it stands, and saves.
    void Skip();

private:
    /// Watches for the goal of the present step.
    void OnUpdate() override;

    void RunOpeningStep(int step);
    void RunWeaponStep(int step);
    void RunPartyStep(int step);
    void RunBossStep(int step);
    void RunClosingStep(int step);
    void LeadToBoss();
    void Advance();
    Routine Checktutorial();

    // Each of these three also moves on to the next step.
    void OnCurScene(int panel);
    void NextScene(int panel);
    void OffCurScene(int panel);

    void ShowNotice(bool shown) const;
    void PutAway() const;

    bool mWaitStarted = false;
};

}  // namespace game
