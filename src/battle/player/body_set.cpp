/*
 * Numbers the bodies of one side in list order and swaps the shown one. EnlistBodies leaves them
 * all hidden until ShowBody is called.
 */
#include "battle/player/body_set.h"

#include "battle/activation.h"

namespace game {

BodySet::BodySet() {
    activationOrder = kBeforeTheStage;
}

void BodySet::EnlistBodies(bool playerCtrl) {
    int idx = 0;
    for (const Ref<HeroObject>& body : bodies) {
        body->playerCtrl = playerCtrl;
        body->objectIdx = idx++;
        body->object().Hide();
    }
}

void BodySet::ShowBody(int idx) {
    // Looked up first, so a bad index throws before the present body is hidden.
    Object& next = GetHeroScript(idx).object();
    GetHeroObject().Hide();
    mShown = idx;
    next.Show();
}

}  // namespace game
