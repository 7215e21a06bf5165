#pragma once

#include "scenes/shop/shop_card.h"
#include "shops/rows/derad_offer.h"

namespace game {

/// A button with a price in Derad on it. What it grants is for the caller to say.
DeradOffer& AddDeradOffer(Object& parent, const Place& place, std::int64_t price);

/// The same for what a card shows. Until that is sold, the card's own button shrinks to a padlock beside the price.
DeradOffer& AddDeradOfferBeside(Button& action, std::int64_t price);

}  // namespace game
