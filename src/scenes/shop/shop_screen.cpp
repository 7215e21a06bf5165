#include "scenes/shop/shop_screen.h"

#include "scenes/shop/shop_frame.h"

namespace game {

Store& AddShopScreen(Object& scene, LoadingManager& loading) {
    const ShopFrame frame = AddShopFrame(scene, loading);
    AddView(frame, StoreTypeSv::Status);
    return frame.store;
}

}  // namespace game
