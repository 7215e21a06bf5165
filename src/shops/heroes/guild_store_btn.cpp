/*
 * Runs the row of one guild hero, who is locked, for hire, upgradable or at the last level,
 * depending on the rebirths in the player record and on the hero's own saved data. Loading writes
 * the texts for that state and then sets the button. A purchase changes the saved data, after
 * which this row and its tab are loaded again. Price, offer and button all derive from the same
 * few state tests, so a new state has to be fitted into each of them.
 */
#include "shops/heroes/guild_store_btn.h"

#include "core/hub/data_manager.h"
#include "shops/widgets/decimal_text.h"
#include "texts/heroes.h"
#include "texts/shop.h"

namespace game {
namespace {

constexpr int kMaxGuildLevel = 99;

// The dog's name lies apart from the others, so the hero with index 1 takes the first name of the
// run.
int NameOf(GuildHeroKinds hero) {
    return hero == GuildHeroKinds::StalDog ? TextId::HeroNameStalDog : TextId::HeroNameFirst + Index(hero) - 1;
}

int CooldownLabelOf(GuildHeroKinds hero) {
    return hero == GuildHeroKinds::StalDog ? TextId::GuildBarkInterval : TextId::GuildCooldown;
}

// The dog is there from the start. The hero with index 1 needs 2 rebirths, the one with index 2
// needs 3.
int RebirthsFor(GuildHeroKinds hero) {
    return hero == GuildHeroKinds::StalDog ? 0 : Index(hero) + 1;
}

template <class Row>
std::int64_t AmountIn(PayMent currency, const TableRow<Row>& row) {
    // Anything but gold is priced from the Derad column.
    return currency == PayMent::Coin ? row->payCoin : row->paySoulStone;
}

}  // namespace

void GuildStoreBtn::Load() {
    IsLocked() ? ShowLocked() : ShowHero();
    LoadCounters();
    ApplyUI();
}

void GuildStoreBtn::ApplyUI() {
    // The lock is tested before the level, so a locked row stays closed whatever the hero's data
    // says.
    if (IsLocked()) {
        CloseButton(notEnoughLook.normal, Word(TextId::HeroRecruit));
    } else if (IsMaxed()) {
        CloseButton(maxSprite, kMaxLevelLabel);
    } else {
        OpenButton(GetPrice().CanBePaid());
        mBtnText->Set(Word(IsOwned() ? TextId::HeroLevelUp : TextId::HeroRecruit));
    }
}

void GuildStoreBtn::Buy() {
    // Payment comes before the data changes, because ownership decides whether the price is that
    // of the hero or of a level.
    if (PayForOffer()) {
        if (IsOwned()) {
            ++Info().level;
        } else {
            Info() = {.buy = 1, .level = 1};
            Hub().PlaceGuildHero(Index(dataIdx));
        }
        Celebrate();
    }
    // Saves and reloads even when nothing was paid, so a refused press still brings the row up to
    // date.
    Record().Save();
    Load();
    ReloadTab();
}

GuildInfoData& GuildStoreBtn::Info() const {
    return *Hub().GetGuildInfoData(Index(dataIdx));
}

bool GuildStoreBtn::IsOwned() const {
    return Info().buy != 0;
}

bool GuildStoreBtn::IsLocked() const {
    return Record().rebirth < RebirthsFor(dataIdx);
}

bool GuildStoreBtn::IsFixed() const {
    return dataIdx == GuildHeroKinds::Thief || dataIdx == GuildHeroKinds::LuckyGuy || dataIdx == GuildHeroKinds::Inni;
}

bool GuildStoreBtn::IsMaxed() const {
    // A hero without levels counts as maxed as soon as he is owned. For the others the purchase
    // made at level 98 is the last.
    return IsOwned() && (Info().level >= kMaxGuildLevel || IsFixed());
}

Price GuildStoreBtn::GetPrice() const {
    const int row = Index(dataIdx);
    const std::int64_t amount =
        IsOwned() ? AmountIn(payMent, Hub().GetGuildUpgradeData(row)) : AmountIn(payMent, Hub().GetGuildHeroData(row));
    return {.currency = payMent, .amount = amount, .needsMore = true};
}

std::optional<Price> GuildStoreBtn::Offer() const {
    if (IsLocked() || IsMaxed()) return std::nullopt;
    return GetPrice();
}

std::int64_t GuildStoreBtn::Attack() const {
    if (IsFixed()) return 0;
    const std::int64_t base = Hub().GetAIDamageAmount();
    // The upgrade adds a multiple of the base to the base itself: a base of 10 with a power of 3
    // gives 40. Both steps saturate, so huge values stop at the limit instead of wrapping round.
    return SaturatingAdd(base, SaturatingMultiply(base, Hub().GetGuildUpgradePower(Index(dataIdx))));
}

void GuildStoreBtn::ShowHero() const {
    mainImage->sprite = guildSprite;
    mainImage->colour = kWhite;
    titleText->Set(fmt::format("{} (Lv.{})", Word(NameOf(dataIdx)), Info().level));
    roleText->Set(Word(TextId::HeroRoleFirst + Index(dataIdx)));
    lvText->Set(
        CooldownLine(CooldownLabelOf(dataIdx), FormatDecimal(Hub().GetGuildHeroData(Index(dataIdx))->coolTime)));
    explanText->Set(Heading(TextId::GuildAttack) + std::to_string(Attack()));
    // At its last level no press can pay a price, so none is shown.
    const std::optional<Price> offer = Offer();
    buyText->Set(offer ? PriceLine(std::to_string(offer->amount)) : "");
}

void GuildStoreBtn::ShowLocked() const {
    titleText->Set(kUnknown);
    roleText->Set(Heading(TextId::GuildRebirthsNeeded) + std::to_string(RebirthsFor(dataIdx)));
    lvText->Set(CooldownLine(CooldownLabelOf(dataIdx), kUnknown));
    explanText->Set(Heading(TextId::GuildAttack) + kUnknown);
    buyText->Set(PriceLine(kUnknown));
}

}  // namespace game
