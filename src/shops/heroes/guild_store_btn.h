#pragma once

#include "core/kinds.h"
#include "shops/heroes/hero_store_btn.h"
#include "shops/rows/tab_container.h"

namespace game {

struct GuildInfoData;

/// Sells one hero for good, and then raises its level. Each rebirth after the first unlocks one more row.
class GuildStoreBtn : public HeroStoreBtn {
public:
    GuildHeroKinds dataIdx = GuildHeroKinds::StalDog;
    /// Gets `guildSprite` once the row is unlocked.
    Ref<Image> mainImage;
    Sprite guildSprite;
    /// What the hero does, or what unlocks the row.
    Ref<Text> roleText;

    void Load() override;
    void ApplyUI() override;
    void Buy();

private:
    void OnShow() override { Load(); }

    GuildInfoData& Info() const;
    bool IsOwned() const;
    bool IsLocked() const;
    /// A hero who does not attack has no levels.
    bool IsFixed() const;
    bool IsMaxed() const;
    /// Of the hero, or of its next level.
    Price GetPrice() const;
    /// None while the row is locked or the hero has no level left to gain.
    std::optional<Price> Offer() const override;
    std::int64_t Attack() const;
    void ShowHero() const;
    void ShowLocked() const;
};

class GuildShopContentSpawn : public TabContainer {};

}  // namespace game
