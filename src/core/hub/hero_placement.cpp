#include "core/hub/data_manager.h"

namespace game {

void DataManager::SetPartyHero(Vec3 /*pos*/) {}

void DataManager::SetGuildHero(Vec3 /*pos*/) {}

void DataManager::SetAIGuildHero(Vec3 /*pos*/, int /*num*/) {}

}  // namespace game
