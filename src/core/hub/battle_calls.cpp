#include "core/hub/battle_calls.h"

#include "core/hub/data_manager.h"

namespace game::BattleCalls {

void BindManagers(const Object& /*world*/) {}

void BindFighters() {}

void RefreshDisplays() {}

void RebuildHero() {}

void Wear(ItemKind /*kind*/, const Sprite& /*sprite*/) {}

const Template& BulletTemplate(int /*idx*/) {
    static const Template none;
    return none;
}

}  // namespace game::BattleCalls
