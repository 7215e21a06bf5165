#pragma once

#include "core/prelude.h"

namespace game {

class EventPD;
class PlayerTalk;

/// Runs the main stage: keeps a training doll standing, and makes an event offer now and then.
/// The doll and its counter live in the record, so the same one is there after a restart.
class PlayMain : public Component {
public:
    /// The first model that stands for a time rather than for a number of hits.
    static constexpr int kFirstTimerDoll = 2;

    Ref<game::EventPD> eventPD;
    /// The dolls, by their row, all hidden.
    std::vector<Ref<Object>> list;
    /// The hits or seconds that are left.
    Ref<Image> doolHpGugage;
    Ref<Object> boomEffect;
    Ref<PlayerTalk> playerTalk;
    /// The speech bubbles of the timer dolls.
    std::vector<Ref<Object>> talkList;

    /// The shortest wait of the slow rhythm, which an upgrade lowers.
    static float SoonestDefaultAttack();
    /// Gives the body that is shown its slow rhythm of attacks.
    void StartDefaultAttack() const;

    /// Puts up the doll of the record, or draws a new one.
    void SetTrainningDoll();
    /// Counts a hit. A doll is removed by the one that comes after its last.
    void SetAttackDoll();
    void ClearTranningDoll();

private:
    void OnShow() override;

    int DrawModel() const;
    void ShowDollsBubble(bool shown) const;
    void ShowHitsLeft() const;
    Routine TimerTrainningDoll();
    Routine ClearTrainningDollCol();
    Routine EventPD();

    bool mClearing = false;
};

}  // namespace game
