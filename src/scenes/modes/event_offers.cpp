/*
 * Builds the offers that appear in the top right corner of the main stage, and the timers for what
 * they grant. An offer is one EventPD component with three separate parts, card, words and button,
 * each handed to it as an object of its own so that they can be shown and hidden apart. The timers
 * share one builder, which returns the label; the plate to show or hide is then taken as that
 * label's parent. The body change timer can also be built alone, as the dungeon does.
 */
#include "scenes/modes/event_offers.h"

#include "battle/training/play_main.h"
#include "modes/entry/only_play_state_enable_button.h"
#include "modes/events/character_event.h"
#include "modes/events/event_pd.h"
#include "scenes/kit/kit.h"
#include "texts/rebirth.h"

namespace game {
namespace {

/// From the screen's top right corner. Offers are so far apart that no two of these are ever shown together.
constexpr Vec2 kOfferCorner{-236, -76};
constexpr Vec2 kOfferSize{420, 88};
constexpr Vec2 kTimerCorner{-226, -70};

/// Hidden. Returns the label for the time left; the plate is its parent.
Text& AddTimer(Object& parent, std::string_view icon, int captionId) {
    // The plate is 66 high. The caption gets 66 - 4 - 38 = 24 of that and the time 66 - 26 - 3 =
    // 37, both starting at 60 to clear the icon, which ends at 6 + 52 = 58.
    Object& plate = AddTile(parent, Place::At(Anchor::TopRight, kTimerCorner, {176, 66}), kShade);
    plate.Hide();
    AddImage(plate, Place::At(Anchor::Left, {6, 0}, {52, 52}), icon).object().Add<Throb>(0.06f);
    AddLabel(plate, Place::Fill({60, 4, 8, 38}), OnColour(17), captionId);
    return AddLabel(plate, Place::Fill({60, 26, 8, 3}), OnColour(28).In(kGoldText));
}

void AddOfferCard(Object& area, EventPD& offer) {
    Object& card = AddCard(area, Place::Fill());
    card.Add<PopIn>(0.8f);
    Object& ground = AddTile(card, Place::LeftStrip(8, 72, 9), kLilacTile);
    AddRays(ground, Place::Fill());
    // Has no sprite yet; the candidates are loaded into the offer's pictures below.
    offer.picture = AddImage(ground, Place::Centred({58, 58}));
    offer.picture->object().Add<Throb>(0.06f);
    // The order sets the indexes, from 0 for derad to 5 for swap, so a new icon belongs at the end
    // if the present indexes are to hold.
    for (const char* icon : {"icons/derad", "icons/dungeon", "icons/duel", "icons/tower", "icons/gold", "icons/swap"})
        offer.pictures.push_back(LoadSprite(icon));
    offer.backGround = card;
}

void AddOfferWords(Object& area, EventPD& offer) {
    Object& words = AddElement(area, "Words");
    // The insets keep the words between the picture and the button: the lilac ground ends at 8 +
    // 72 = 80 from the left, and the button reaches 42 + 82 = 124 from the right.
    offer.word = AddLabel(words, Place::Fill({86, 6, 128, 8}), OnParchment(19).Wrapped());
    AddIconButton(words, Place::At(Anchor::TopRight, {6, 8}, {44, 44}), Tone::Red, "icons/close",
                  Calls(offer, "Skip", &EventPD::Skip));
    offer.textObject = words;
}

void AddOfferButton(Object& area, EventPD& offer) {
    Button& button = AddButton(area, Place::At(Anchor::Right, {-42, 1}, {82, 74}), Tone::Violet,
                               Calls(offer, "ButtonDown", &EventPD::ButtonDown));
    button.object().Add<OnlyPlayStateEnableButton>();
    AddImage(button.object(), Place::At(Anchor::Top, {0, -4}, {40, 40}), "icons/video");
    offer.evnetTime = AddLabel(button.object(), Place::BottomStrip(7, 26), OnColour(20));
    offer.pdObject = button.object();
}

}  // namespace

void AddEventOffers(const MainStage& stage) {
    Object& root = AddElement(stage.hud, "Event offer");
    // Hidden before the component goes on, so that EventPD isn't on show while its fields are
    // still being filled.
    root.Hide();
    auto& offer = root.Add<EventPD>();
    Object& area = AddElement(root, "Offer", Place::At(Anchor::TopRight, kOfferCorner, kOfferSize));
    AddOfferCard(area, offer);
    AddOfferWords(area, offer);
    AddOfferButton(area, offer);
    offer.rewardTime = AddTimer(root, "icons/gold", TextId::DoubleGoldTimer);
    offer.rewardObject = offer.rewardTime->object().parent();
    // This timer hangs under the HUD, so it can be seen after the offer's root is hidden. The gold
    // timer above lies under the root and depends on it.
    offer.characterEvent = AddBodyChangeTimer(stage.hud);
    stage.playMain.eventPD = offer;
}

CharacterEvent& AddBodyChangeTimer(Object& hud) {
    // This element stays shown and carries the component; only the timer's plate inside it starts
    // hidden.
    auto& change = AddElement(hud, "Body change").Add<CharacterEvent>();
    change.rewardTime = AddTimer(change.object(), "icons/swap", TextId::BodyChangeTimer);
    change.rewardObject = change.rewardTime->object().parent();
    return change;
}

}  // namespace game
