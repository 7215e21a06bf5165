#pragma once

#include "battle/player/body_set.h"

namespace game {

class AutoFairy;
class FeverGuage;
class PlayBattle;
class PlayBossBattle;
class PlayMain;
class PlayPrincess;
class PotionButton;
class TextDerad;
class TextGold;
class TutorialControllor;
class TutorialSelect;

/// The player's side of a battle: shows the body that is worn, and turns every new touch into an attack.
class Player : public BodySet {
public:
    /// Attacks strike the tower's wall instead of shooting.
    bool princessGameMode = false;

    /// By PotionId.
    std::vector<Ref<PotionButton>> potionButtons;
    Ref<TextGold> textGold;
    Ref<TextDerad> textDerad;
    Ref<FeverGuage> feverGuage;
    Ref<AutoFairy> autoFairy;

    // Each stage sets only its own controller. Through these, the fighters report to it.
    Ref<PlayMain> playMain;
    Ref<PlayBossBattle> playBossBattle;
    Ref<PlayBattle> playBattle;
    Ref<PlayPrincess> playPrincess;

    // Only on the main stage.
    Ref<TutorialSelect> tutorialSelect;
    Ref<TutorialControllor> tutorialControllor;

    /// Wears a body. One that an event has lent stays in view until the event is over.
    void SetModel(int idx);
    /// Shows the body that an event lends, and goes back to the one that is worn.
    void SetModelEventOn();
    void SetModelEventOff();

    /// Sets the battle fairy, if it is owned, to work on the body that is shown.
    void RestartFairy() const;
    /// Redraws the potions, gold, Derad, level and experience.
    void UpdateUI() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ChangeBody(int idx);
    bool TapsCount() const;
    void Tap() const;

    /// How many fingers count at once.
    std::size_t mTouchLimit = 1;
    bool mBodyLent = false;
};

}  // namespace game
