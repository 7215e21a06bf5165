#include "scenes/main/main_scene.h"

#include "scenes/main/main_stage.h"
#include "scenes/shop/shop_screen.h"
#include "scenes/start/start_screens.h"

namespace game {

void BuildMainScene(Object& scene) {
    const MainStage stage = AddMainStage(scene);
    AddShopScreen(stage);
    AddStartScreens(stage.scene);
}

}  // namespace game
