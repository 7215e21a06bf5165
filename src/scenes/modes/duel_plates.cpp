#include "scenes/modes/duel_plates.h"

#include "battle/enemies/hp_bar.h"
#include "battle/player/body_set.h"
#include "battle/player/hero_object.h"
#include "battle/player/item_controller.h"
#include "scenes/kit/kit.h"
#include "texts/duel.h"

namespace game {
namespace {

constexpr Vec2 kPlateSize{500, 88};
constexpr float kFaceSize = 96;
constexpr float kLevelWidth = 110;
/// A likeness shows a fighter from the knees up: its feet stand this share of the frame's height below the centre, and
/// a world unit of the figure takes this share of that height.
constexpr float kFeetBelowCentre = 0.66f;
constexpr float kFigureScale = 0.3f;

class Portrait : public Component {
public:
    Ref<Image> image;
    Ref<BodySet> side;

private:
    void OnShow() override { SetUpdating(true); }
    /// Not sooner, because the duel chooses the opponent's body as it starts.
    void OnUpdate() override {
        image->sprite = LoadSprite(fmt::format("bodies/{}/portrait", side->GetHeroScript().objectIdx));
        SetUpdating(false);
    }
};

/// The layers of a fighter, from back to front, in the order in which the field draws a body and what it wears.
class Likeness : public Component {
public:
    Ref<BodySet> side;
    Ref<SpriteRenderer> cloak;
    Ref<SpriteRenderer> weapon;
    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> helmet;
    Ref<SpriteRenderer> sheild;

private:
    void OnShow() override { SetUpdating(true); }
    /// Not sooner, because the duel chooses the opponent's body and dresses it as it starts.
    void OnUpdate() override {
        const ItemController& worn = *side->GetHeroScript().itemController;
        body->sprite = worn.object().Find<SpriteRenderer>()->sprite;
        cloak->sprite = worn.cloak->sprite;
        weapon->sprite = worn.weapon.front()->sprite;
        helmet->sprite = worn.helmet->sprite;
        sheild->sprite = worn.sheild.front()->sprite;
        SetUpdating(false);
    }
};

SpriteRenderer& AddLayer(Object& figure, const Mark& mark) {
    Object& layer = figure.AddChild("Layer", mark.position);
    layer.Rotate({0, 0, mark.degrees});
    return layer.Add<SpriteRenderer>();
}

/// Insets given for the left corner, mirrored for the right.
Place Within(Corner corner, Insets insets) {
    if (corner == Corner::Right) std::swap(insets.left, insets.right);
    return Place::Fill(insets);
}

}  // namespace

void AddNamePlate(Object& hud, BodySet& side, Corner corner) {
    const bool left = corner == Corner::Left;
    const float centre = (kPlateSize.x / 2 + 56) * (left ? -1 : 1);
    Object& plate =
        AddImage(hud, Place::At(Anchor::Top, {centre, -136}, kPlateSize), left ? "ui/button_blue" : "ui/button_red")
            .object();
    AddLikeness(plate, Place::At(left ? Anchor::Left : Anchor::Right, {left ? -8 : 8, 0}, Vec2(kFaceSize)), side,
                corner, left ? kSkyTile : kPeachTile);

    auto& bar = plate.Add<PvpHpBar>();
    const Lettering name = OnColour(26).Wrapped().ShrinkingTo(0.3f);
    const Lettering level = OnColour(24).In(kGoldText);
    bar.playerName =
        AddLabel(plate, Within(corner, {kFaceSize + 4, 6, kLevelWidth + 20, 48}), left ? name.Left() : name.Right());
    bar.playerLevel = AddLabel(plate, Within(corner, {kPlateSize.x - kLevelWidth - 20, 6, 20, 48}),
                               left ? level.Right() : level.Left());
    bar.playerGuage = AddGauge(plate, Within(corner, {kFaceSize, 42, 14, 16}), GaugeColour::Green);
    bar.playerGuage->fillFrom = left ? FillFrom::Left : FillFrom::Right;

    for (const Ref<HeroObject>& body : side.bodies) {
        body->playerName = bar.playerName;
        body->playerLevel = bar.playerLevel;
        body->playerGuage = bar.playerGuage;
    }
}

void AddPortrait(Object& parent, const Place& place, BodySet& side, Corner corner) {
    Image& image = AddImage(parent, place);
    if (corner == Corner::Right) image.object().Rotate({0, 180, 0});
    auto& portrait = image.object().Add<Portrait>();
    portrait.image = image;
    portrait.side = side;
}

void AddLikeness(Object& parent, const Place& place, BodySet& side, Corner corner, Colour ground) {
    Object& tile = AddTile(parent, place, ground);
    tile.Add<ClipRect>();
    const Vec2 size = tile.Find<Rect>()->Size();
    Object& feet = AddElement(tile, "Feet", Place::Centred({}, {0, -size.y * kFeetBelowCentre}));
    feet.SetScale(size.y * kFigureScale);
    Object& figure = feet.AddChild("Figure");
    if (corner == Corner::Right) figure.Rotate({0, 180, 0});

    // Every body stands with its gear in the same places.
    const Sprite posture = LoadSprite("bodies/0/frame_0");
    auto& likeness = figure.Add<Likeness>();
    likeness.side = side;
    likeness.cloak = AddLayer(figure, posture.MarkAt("cloak"));
    likeness.weapon = AddLayer(figure, posture.MarkAt("weapon"));
    likeness.body = AddLayer(figure, {});
    likeness.helmet = AddLayer(figure, posture.MarkAt("helmet"));
    likeness.sheild = AddLayer(figure, posture.MarkAt("sheild"));
    AddImage(parent, place, "modes/likeness_frame");
}

Object& AddVersusMark(Object& parent, const Place& place) {
    Object& mark = AddImage(parent, place, "modes/versus").object();
    AddLabel(mark, Place::Fill(), OnColour(mark.Find<Rect>()->Size().y * 0.38f), TextId::DuelVersus);
    return mark;
}

}  // namespace game
