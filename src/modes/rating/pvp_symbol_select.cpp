/*
 * Draws the tier's emblem one frame after being shown, and announces a change of tier where there
 * is a title. The hub's pvpRatingCurrent holds the tier last announced, and is shared by the
 * emblems. InitRatingImage sets the plain look directly, without waiting for a showing.
 */
#include "modes/rating/pvp_symbol_select.h"

#include "core/hub/data_manager.h"
#include "texts/modes.h"

namespace game {
namespace {

constexpr float kNewTierScale = 2.5f;
constexpr float kNewTierSeconds = 0.75f;

}  // namespace

Routine PvpSymbolSelect::UpdateRate() {
    // A result window is shown before the rating changes.
    co_await NextFrame();
    if (particleSet) particleSet->SetActive(Hub().GetPvpParticleOn());
    mainImage->sprite = Record().pvpSeasonSitIn ? Hub().GetPvpRatingSprite() : bagicSprite;
    if (backImage) backImage->sprite = Hub().GetPvpRatingBackgroundSprite();
    if (titleText) ShowTitle();
}

void PvpSymbolSelect::ShowTitle() {
    DataManager& hub = Hub();
    // Any difference counts as a change, a fall as well as a rise.
    if (hub.GetPvpRating() == hub.pvpRatingCurrent) {
        titleText->Set(hub.GetPvpRatingText());
        return;
    }
    titleText->Set(hub.GetPvpRatingText() + " " + Word(TextId::TierChanged));
    // Starts at 2.5 times its size and springs back to 1.
    mainImage->object().SetScale(kNewTierScale);
    Tween::Scale(mainImage->object(), 1, kNewTierSeconds, Ease::InOutElastic);
    // Marks the tier as announced, or each later showing would announce it again.
    hub.pvpRatingCurrent = hub.GetPvpRating();
}

void PvpSymbolSelect::ButtonDown() {
    if (Record().tutorialView == 1) popUp->Show();
}

void PvpSymbolSelect::InitRatingImage() {
    mainImage->sprite = bagicSprite;
    if (particleSet) particleSet->Hide();
}

}  // namespace game
