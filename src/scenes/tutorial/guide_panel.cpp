/*
 * Builds the panel in which the guide speaks: a spotlight on the subjects, then a speech bubble
 * with portrait, name, words and a footer. The place of the speech picks one of two shapes, which
 * sets where all of these go. The footer holds the tokens on the left and, for a speech left by a
 * tap, a hint on the right.
 */
#include "scenes/tutorial/guide_panel.h"

#include "core/numbers/number_text.h"
#include "core/sound/sound_play.h"
#include "scenes/kit/kit.h"
#include "texts/heroes.h"
#include "texts/tutorial.h"

namespace game {
namespace {

constexpr float kTokenSize = 52;
// Kept free of words at the bottom of both shapes, for the tokens and the tap hint.
constexpr float kFooterHeight = 72;
// Grown by 20 to 148 in the field's panel, and cut by 16 to 112 in the shop's.
constexpr float kPortraitSize = 128;

/// The places of a panel in its canvas, and of the portrait, the name and the words in the panel.
struct Shape {
    Place panel;
    Place portrait;
    Place name;
    Insets words;
    float footerLeft;
};

Shape ShapeFor(Speech::Where where) {
    if (where == Speech::Where::Field) {
        return {.panel = Place::Centred({700, 216}, {20, 70}),
                .portrait = Place::At(Anchor::Left, {-26, 22}, Vec2(kPortraitSize + 20)),
                .name = Place::At(Anchor::Left, {-20, -62}, {136, 44}),
                .words = {144, 20, 28, kFooterHeight},
                .footerLeft = 144};
    }
    return {.panel = Place::At(Anchor::Right, {-44, -56}, {404, 320}),
            .portrait = Place::At(Anchor::TopLeft, {18, 44}, Vec2(kPortraitSize - 16)),
            .name = Place::At(Anchor::TopLeft, {138, -16}, {136, 44}),
            .words = {28, 74, 24, kFooterHeight},
            .footerLeft = 26};
}

void AddSpeaker(Object& panel, const Shape& shape) {
    AddImage(panel, shape.portrait, kGuidePortrait);
    Object& plate = AddImage(panel, shape.name, "ui/ribbon").object();
    AddLabel(plate, Place::Fill({10, 2, 10, 8}), OnColour(22), TextId::HeroNameFirst);
}

void AddTapHint(Object& panel) {
    Object& hint = AddElement(panel, "Hint", Place::At(Anchor::BottomRight, {-22, 22}, {180, 32}));
    // The 32 left free on the right hold the arrow, which is 28 wide.
    AddLabel(hint, Place::Fill({.right = 32}), OnParchment(18).Right().In(kFaintInk), TextId::GuideTapOn);
    AddImage(hint, Place::RightStrip(0, 28), "icons/right", kOrangeText).object().Add<Throb>(0.15f);
}

}  // namespace

Object& AddGuidePanel(Object& canvas, const Speech& speech) {
    Object& root = AddElement(canvas, "Guide");
    root.Hide();
    root.Add<SoundPlay>("ui/card_flip").IsPlay = true;
    // Added before the panel, so that its shade lies under the bubble and not over it.
    AddSpotlight(root, speech.subjects);

    const Shape shape = ShapeFor(speech.where);
    Object& panel = AddImage(root, shape.panel, "ui/speech").object();
    panel.Add<PopIn>(0.88f);
    AddSpeaker(panel, shape);
    AddLabel(panel, Place::Fill(shape.words), OnParchment(25).Left().Wrapped(), speech.textId).style.markup = true;
    const Place footer = Place::At(Anchor::BottomLeft, {shape.footerLeft, 18}, Vec2(kTokenSize));
    // With its pivot on the left, the row keeps its left end in place and grows to the right with
    // each token.
    AddTokens(panel, footer.PivotedAt(Anchor::Left), speech.tokens);
    if (speech.leftBy == Speech::LeftBy::Tap) AddTapHint(panel);
    return root;
}

void AddTokens(Object& parent, const Place& place, const std::vector<Token>& tokens) {
    Object& row = AddRow(parent, place, 6);
    row.Find<Layout>()->fitsContent = true;
    for (const Token& token : tokens) {
        AddImage(row, Place::Centred(Vec2(kTokenSize)), token.picture);
        // Leaves the picture alone, without a label.
        if (token.amount == 0) continue;
        const std::string amount = "+" + AddingCommaToNumber(token.amount);
        // The label's width is reckoned from its length, 17 for each character and 8 to spare:
        // "+1,000" has 6 characters, which makes 110.
        const Vec2 size(17 * static_cast<float>(amount.size()) + 8, 36);
        AddLabel(row, Place::Centred(size), OnColour(26).Left().In(kGoldText)).Set(amount);
    }
}

}  // namespace game
