/*
 * Puts the shop together in the order its parts depend on: the frame, then the views, then the
 * menu.
 */
#include "scenes/shop/shop_screen.h"

#include "scenes/main/main_stage.h"
#include "scenes/shop/bag_views.h"
#include "scenes/shop/character_views.h"
#include "scenes/shop/equipment_views.h"
#include "scenes/shop/hero_preview.h"
#include "scenes/shop/hero_views.h"
#include "scenes/shop/pet_view.h"
#include "scenes/shop/quest_view.h"
#include "scenes/shop/shop_menu.h"
#include "scenes/shop/status_view.h"

namespace game {

Store& AddShopScreen(const MainStage& stage) {
    const ShopFrame frame = AddShopFrame(stage.scene, stage.loading);
    AddStatusView(frame);
    AddEquipmentViews(frame);
    AddPartyView(frame);
    AddGuildView(frame);
    AddSoulStoneView(frame);
    AddRelicView(frame);
    AddQuestView(frame);
    AddPetView(frame, stage.billBoards);
    // The preview is built as an argument, so it is finished before the character views that use
    // it.
    AddCharacterViews(frame, AddHeroPreview(frame));
    // Comes last because its badges look up views that the calls above have registered.
    AddShopMenu(stage.menu, frame.store);
    return frame.store;
}

}  // namespace game
