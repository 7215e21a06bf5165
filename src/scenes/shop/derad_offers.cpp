/*
 * Builds a button that sells something for Derad, either on its own or squeezed in beside the
 * button a card already has. In the second case a component on the new button narrows the card's
 * button when the new one is shown and widens it again when it is hidden, so showing or hiding
 * that one button switches the whole layout.
 */
#include "scenes/shop/derad_offers.h"

namespace game {
namespace {

constexpr float kPadlockWidth = 46;
constexpr float kGap = 4;
constexpr float kGemInset = 8;
constexpr float kGemSize = 32;
/// What keeps the price clear of the gem and of the button's side.
constexpr float kCaptionMargin = 10;

/// Narrows a card's button to a padlock for as long as it is shown.
class Padlock : public Component {
public:
    // Keeps the place the button has at this moment as its full one, so the button must be laid
    // out before.
    explicit Padlock(Button& action)
        : mRect(action.object().Find<Rect>()),
          mIcon(AddImage(action.object(), Place::Centred({32, 32}, {0, 3}), "icons/lock").object()),
          mFullPlace(mRect->GetPlace()) {
        mIcon->Hide();
    }

private:
    void OnShow() override {
        Place narrow = mFullPlace;
        // With both anchors on the left edge the width no longer follows the parent: it is the
        // offsets' difference, 46.
        narrow.anchorMax.x = narrow.anchorMin.x;
        narrow.offsetMax.x = narrow.offsetMin.x + kPadlockWidth;
        mRect->SetPlace(narrow);
        mIcon->Show();
    }

    void OnHide() override {
        mRect->SetPlace(mFullPlace);
        mIcon->Hide();
    }

    Ref<Rect> mRect;
    Ref<Object> mIcon;
    Place mFullPlace;
};

}  // namespace

DeradOffer& AddDeradOffer(Object& parent, const Place& place, std::int64_t price) {
    auto& offer = AddElement(parent, "Offer", place).Add<DeradOffer>();
    offer.price = price;
    offer.affordableLook = LookOf(Tone::Green);
    offer.tooDearLook = LookOf(Tone::Grey);
    offer.button = AddButton(offer.object(), Place::Fill(), Tone::Green, Calls(offer, "Buy", &DeradOffer::Buy));
    Object& face = offer.button->object();
    AddImage(face, Place::At(Anchor::Left, {kGemInset, 3}, {kGemSize, kGemSize}), "icons/derad");
    offer.priceText = AddLabel(face, Place::Fill({kGemInset + kGemSize + kCaptionMargin, 3, kCaptionMargin, 9}),
                               OnColour(24).ShrinkingTo(0.5f));
    return offer;
}

DeradOffer& AddDeradOfferBeside(Button& action, std::int64_t price) {
    Place place = action.object().Find<Rect>()->GetPlace();
    // Starts 46 + 4 = 50 further right than the card's button and ends where that one ends.
    place.offsetMin.x += kPadlockWidth + kGap;
    DeradOffer& offer = AddDeradOffer(*action.object().parent(), place, price);
    offer.button->object().Add<Padlock>(action);
    return offer;
}

}  // namespace game
