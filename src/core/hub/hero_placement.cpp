/*
 * Sends heroes into battle by handing entries of the hero managers to BattleCalls. The player's
 * side is read from the record, where only bought heroes count, while an opponent's guild is drawn
 * at random.
 */
#include <algorithm>

#include "core/hub/battle_calls.h"
#include "core/hub/data_manager.h"
#include "core/registries/registries.h"

namespace game {
namespace {

constexpr int kGuildKinds = Index(GuildHeroKinds::CopyMagician);

std::vector<int> DrawGuildKinds(int count) {
    std::vector<int> kinds;
    // Repeated draws are thrown away, so the cap is what lets the loop end: there are only
    // kGuildKinds different kinds to find. A count of 0 or less gives an empty list.
    while (std::ssize(kinds) < std::min(count, kGuildKinds)) {
        const int kind = Random::Range(0, kGuildKinds);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

void DataManager::PlacePartyHero(int idx) {
    BattleCalls::EnlistHiredHero(partyHeroManager->list.at(idx), GetPartyInfoData(idx));
}

void DataManager::PlaceGuildHero(int idx) {
    BattleCalls::EnlistGuildHero(guildHeroManager->list.at(idx));
}

void DataManager::SetPartyHero(Vec3 /*pos*/) {
    for (int idx = 0; idx < std::ssize(savePlayerData.partyInfoData); ++idx) {
        if (GetPartyInfoData(idx)->buy == 1) PlacePartyHero(idx);
    }
}

void DataManager::SetGuildHero(Vec3 /*pos*/) {
    for (int idx = 0; idx < std::ssize(savePlayerData.guildInfoData); ++idx) {
        if (GetGuildInfoData(idx)->buy == 1) PlaceGuildHero(idx);
    }
}

void DataManager::SetAIGuildHero(Vec3 /*pos*/, int num) {
    const PvpData::Attribute row = *GetPvpData(num);
    // Range leaves out its upper bound, hence the 1: limits of 2 and 4 draw 2, 3 or 4.
    for (const int kind : DrawGuildKinds(Random::Range(row.guildMin, SaturatingAdd(row.guildMax, 1)))) {
        BattleCalls::EnlistOpponentHero(guildHeroManager->opponentList.at(kind));
    }
}

}  // namespace game
