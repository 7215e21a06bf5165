/*
 * Builds the window where a fairy trades gold for Derad, and the winged figure itself, which other
 * builders can ask for by kind. The fairy stands on the left; to her right are her words and,
 * below them, the two amounts with a swap sign between. The amounts and the caution are left to
 * the exchange component, which also handles the green button, while the red one just hides the
 * window.
 */
#include "scenes/shop/exchange_window.h"

#include "shops/fairies/mana_stone_exchange.h"
#include "texts/characters.h"
#include "texts/kit.h"

namespace game {
namespace {

constexpr float kFairyWidth = 220;
constexpr float kWingBeatSeconds = 0.25f;

void AddFairy(Object& body) {
    Object& tile = AddTile(body, Place::Fill({.bottom = 84}), kLilacTile);
    Object& stand = AddElement(tile, "Fairy", Place::LeftStrip(6, kFairyWidth));
    AddRays(stand, Place::Centred({250, 250}), kWhite);
    AddFairyFigure(stand, Place::Centred({170, 190}), "mana");
}

// The label ends at 104 and the counter starts at 116, so the counters of both lines align
// whatever the labels say.
Text& AddAmount(Object& offer, float top, int labelId, std::string_view icon) {
    Object& line = AddElement(offer, "Amount", Place::TopStrip(top, 48));
    AddLabel(line, Place::LeftStrip(0, 104), OnParchment(22).Left(), labelId);
    return AddCounter(line, Place::Fill({.left = 116}), icon);
}

}  // namespace

// The kind completes the path of the frames: "mana" loops "fairies/mana".
void AddFairyFigure(Object& parent, const Place& place, std::string_view kind) {
    AddImage(parent, place).object().Add<Animator>(Looping(fmt::format("fairies/{}", kind), kWingBeatSeconds));
}

Object& AddExchangeWindow(const ShopFrame& frame) {
    const Window window = AddShopWindow(frame, "Exchange", {860, 470}, TextId::ExchangeTitle);
    frame.store.manaStoneExchange = window.root;
    auto& exchange = window.root.Add<ManaStoneExchange>();
    AddFairy(window.body);

    // The fairy's strip ends at 6 + 220 = 226 and the offer begins at 236.
    Object& offer = AddElement(window.body, "Offer", Place::Fill({kFairyWidth + 16, 18, 24, 84}));
    Object& speech = AddCard(offer, Place::TopStrip(0, 86));
    AddLabel(speech, Place::Fill({18, 8, 18, 10}), OnParchment(23).Wrapped(), TextId::ExchangeGreeting);
    // What she says instead.
    exchange.caution = AddCard(speech, Place::Fill());
    // It fills the greeting's card, so showing it covers the greeting, which need not be hidden.
    exchange.caution->Hide();
    AddLabel(*exchange.caution, Place::Fill({18, 8, 18, 10}), OnParchment(23).In(kRedInk).Wrapped());

    exchange.goldText = AddAmount(offer, 108, TextId::ExchangeYouGive, "icons/gold");
    // Reaches from 163 to 207 below the top, which leaves 7 to the line above, ending at 156, and
    // 7 to the one below, starting at 214.
    AddImage(offer, Place::At(Anchor::Top, {58, -163}, {44, 44}), "icons/swap");
    exchange.deradText = AddAmount(offer, 214, TextId::ExchangeYouGet, "icons/derad");

    Object& buttons = AddButtonRow(window);
    AddTextButton(buttons, kWindowButton, Tone::Red, TextId::Cancel, Hides(window.root));
    AddTextButton(buttons, kWindowButton, Tone::Green, TextId::FairyExchange,
                  Calls(exchange, "ButtonDown", &ManaStoneExchange::ButtonDown), "icons/derad");
    return window.root;
}

}  // namespace game
