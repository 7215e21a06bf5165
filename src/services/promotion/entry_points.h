#pragma once

#include "core/prelude.h"

// Components for the buttons that lead to other games. Some stores allow no such offers, and a build whose settings
// give no address for one has nothing to lead to.

namespace game {

/// The setting that names the partner list's server.
inline constexpr const char* kPromotionServerKey = "crossPromotion.baseUrl";

/// Where an offer of other games leads: the partner list's server, or the partner game's page.
enum class PartnerAddress { List, Page };

/// Whether an offer that leads there is shown: the store allows such offers and the settings give the address.
bool AllowsPartnerOffers(PartnerAddress address);

/// Hides the button of the partner list where it is not allowed.
class EnableWickbeem : public Component {
    void OnCreate() override;
};

/// Hides the button of the one-time visit to the partner game where it is not allowed, and once it has been used.
class FreePellham : public Component {
    void OnShow() override { Start(CheckPellham()); }
    Routine CheckPellham();
};

/// Marks an element as advertising another game.
class EnableCrossAds : public Component {};

}  // namespace game
