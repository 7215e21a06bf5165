/*
 * Builds the main scene by running one builder after another over a shared stage. The stage comes
 * first, since the other builders add their parts to it, and the shop comes before the tutorial,
 * which takes its store. The stage's rows place buttons in the order they are added, so moving a
 * call can move a button.
 */
#include "scenes/main/main_scene.h"

#include "scenes/main/main_stage.h"
#include "scenes/modes/boss_entry.h"
#include "scenes/modes/event_offers.h"
#include "scenes/modes/gated_entries.h"
#include "scenes/modes/rating_screens.h"
#include "scenes/modes/rebirth_screens.h"
#include "scenes/services/partner_list.h"
#include "scenes/services/screenshots.h"
#include "scenes/services/settings/coupon_window.h"
#include "scenes/services/settings/exit_window.h"
#include "scenes/shop/book_window.h"
#include "scenes/shop/shop_screen.h"
#include "scenes/start/start_screens.h"
#include "scenes/tutorial/tip_ticker.h"
#include "scenes/tutorial/tutorial.h"

namespace game {

void BuildMainScene(Object& scene) {
    const MainStage stage = AddMainStage(scene);
    Store& store = AddShopScreen(stage);
    AddBossEntry(stage);
    AddGatedEntries(stage);
    AddRebirth(stage);
    AddBook(stage);
    AddRating(stage);
    AddEventOffers(stage);
    AddPartnerList(stage);
    AddCoupons(stage);
    AddScreenshots(stage);
    AddExitPopup(stage);
    AddTipTicker(stage.hud);
    AddTutorial(stage, store);
    AddStartScreens(stage.scene);
}

}  // namespace game
