/*
 * Raises a hub flag on placement. Guild and hired heroes have separate flags, so one that leaves
 * does not lower the other's.
 */
#include "battle/heroes/supporters.h"

#include "core/hub/data_manager.h"

namespace game {

void Supporter::Init(Vec3 pos, PartyHeroKind kind, bool ownedByPlayer) {
    PartyHero::Init(pos, kind, ownedByPlayer);
    Flag() = true;
}

bool& LuckyGuy::Flag() const {
    return IsGuild() ? Hub().guildLuckyGuy : Hub().partyLuckyGuy;
}

bool& Inni::Flag() const {
    return IsGuild() ? Hub().guildInni : Hub().partyInni;
}

}  // namespace game
