#include "scenes/main/main_scene.h"

#include "scenes/main/main_stage.h"
#include "scenes/modes/gated_entries.h"
#include "scenes/modes/rating_screens.h"
#include "scenes/shop/shop_screen.h"
#include "scenes/start/start_screens.h"

namespace game {

void BuildMainScene(Object& scene) {
    const MainStage stage = AddMainStage(scene);
    AddShopScreen(stage);
    AddGatedEntries(stage);
    AddRating(stage);
    AddStartScreens(stage.scene);
}

}  // namespace game
