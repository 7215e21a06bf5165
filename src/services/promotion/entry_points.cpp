/*
 * Decides whether the buttons that lead to other games are shown, by joining a store rule with a
 * look at the settings. One button asks once, on creation; the other keeps asking while it waits,
 * since its record entry can change.
 */
#include "services/promotion/entry_points.h"

#include "core/flavour.h"
#include "core/hub/data_manager.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/settings/links.h"

namespace game {
namespace {

constexpr float kCheckInterval = 0.5f;

bool HasAddress(PartnerAddress address) {
    if (address == PartnerAddress::Page) return HasNamedLink(kPartnerGameLink);
    return !platform::CurrentDevice().settings().GetString(kPromotionServerKey).empty();
}

}  // namespace

bool AllowsPartnerOffers(PartnerAddress address) {
    // Builds for onstore and Apple refuse whatever the settings say.
    const bool storeAllows = Hub().storeType != StoreBuildType::onstore && !IsApple(Hub().storeType);
    return storeAllows && HasAddress(address);
}

void EnableWickbeem::OnCreate() {
    if (!AllowsPartnerOffers(PartnerAddress::List)) object().Hide();
}

// The test comes before the first wait, so a button that is not allowed hides at once, and a used
// one within about half a second.
Routine FreePellham::CheckPellham() {
    while (Record().pellhamLink != 1 && AllowsPartnerOffers(PartnerAddress::Page)) co_await Seconds(kCheckInterval);
    object().Hide();
}

}  // namespace game
