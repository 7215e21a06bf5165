#include <algorithm>

#include "battle/heroes/party_hero.h"
#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "core/hub/data_manager.h"
#include "core/registries/registries.h"

namespace game {
namespace {

constexpr int kGuildKinds = Index(GuildHeroKinds::CopyMagician);

/// The hero stays where its template puts it.
PartyHero& Enlist(const Template& recipe, const Component& leader) {
    Object& hero = Instantiate(recipe);
    hero.SetParent(leader.object());
    return *hero.Find<PartyHero>();
}

std::vector<int> DrawGuildKinds(int count) {
    std::vector<int> kinds;
    while (std::ssize(kinds) < std::min(count, kGuildKinds)) {
        const int kind = Random::Range(0, kGuildKinds);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

void DataManager::PlacePartyHero(int idx) {
    PartyHero& hero = Enlist(partyHeroManager->list.at(idx), *player);
    hero.SetPartyInfoData(GetPartyInfoData(idx));
    hero.Init(HeroOffset::Party, PartyHeroKind::party, true);
}

void DataManager::PlaceGuildHero(int idx) {
    Enlist(guildHeroManager->list.at(idx), *player).Init(HeroOffset::Guild, PartyHeroKind::guild, true);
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
    for (const int kind : DrawGuildKinds(Random::Range(row.guildMin, SaturatingAdd(row.guildMax, 1)))) {
        Enlist(guildHeroManager->opponentList.at(kind), *playerAI)
            .Init(HeroOffset::Opponent, PartyHeroKind::guild, false);
    }
}

}  // namespace game
