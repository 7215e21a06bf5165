#include "services/promotion/entry_points.h"

#include "core/flavour.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kCheckInterval = 0.5f;

bool AllowsPartnerOffers() {
    return Hub().storeType != StoreBuildType::onstore && !IsApple(Hub().storeType);
}

}  // namespace

void EnableWickbeem::OnCreate() {
    if (!AllowsPartnerOffers()) object().Hide();
}

Routine FreePellham::CheckPellham() {
    while (Record().pellhamLink != 1 && AllowsPartnerOffers()) co_await Seconds(kCheckInterval);
    object().Hide();
}

}  // namespace game
