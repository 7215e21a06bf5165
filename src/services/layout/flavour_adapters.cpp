/*
 * Asks for the store type once, at creation, and hides, shows or moves the element accordingly.
 */
#include "services/layout/flavour_adapters.h"

#include "core/flavour.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

bool IsGoogleOrApple() {
    return IsGoogle(Hub().storeType) || IsApple(Hub().storeType);
}

}  // namespace

void GoogleEnableObject::OnCreate() {
    if (IsGoogle(Hub().storeType)) object().Hide();
}

void GoogleAppleEnableObject::OnCreate() {
    // When mustShow is set, the element is shown whatever the flavour.
    object().SetActive(mustShow || IsGoogleOrApple());
}

void GoogleMoveUIPos::OnCreate() {
    if (Applies()) object().SetLocalPosition({xPos, yPos, zPos});
}

bool GoogleMoveUIPos::Applies() const {
    return IsGoogle(Hub().storeType);
}

// The inherited OnCreate calls this override, so just the test differs.
bool GoogleAppleMoveUIPos::Applies() const {
    return IsGoogleOrApple();
}

}  // namespace game
