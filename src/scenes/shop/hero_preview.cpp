/*
 * Fills the shop's left well with a paper doll of the hero, a name plate, three strips of figures,
 * and a button that opens a sheet with more figures. The doll is a stack of sprite layers, placed
 * by marks on one body picture. The builders only create layers and labels and hand them to three
 * components, for the doll, the figures and the sheet. The doll's component is returned, so that
 * other builders can work with it.
 */
#include "scenes/shop/hero_preview.h"

#include "core/names.h"
#include "scenes/stage/effects.h"
#include "shops/characters/character_store_preview.h"
#include "shops/characters/stats_texts.h"
#include "texts/characters.h"

namespace game {
namespace {

/// The longest weapon and the widest cloak then just fit the well.
constexpr float kDollScale = 0.8f;
constexpr float kFigureHeight = 48;
// 3 * 48 + 8 = 152, the height at the well's foot that the doll's stand leaves free.
constexpr float kFiguresHeight = 3 * kFigureHeight + 8;
constexpr float kSheetLineHeight = 56;

// A mark gives both the position and the turn of a layer, so an item sits in the hand or on the
// head as the body picture says.
Picture& AddLayer(Object& doll, const Mark& mark) {
    Object& layer = doll.AddChild("Layer", mark.position);
    layer.Rotate({0, 0, mark.degrees});
    return layer.Add<SpriteRenderer>();
}

CharacterStorePreview& AddDoll(Object& stand) {
    AddImage(stand, Place::Centred({270, 270}, {0, -10}), "ui/glow", kGoldText);
    AddRays(stand, Place::Centred({260, 260}, {0, -10}), kWhite.WithAlpha(0.7f));

    Object& feet = AddElement(stand, "Feet", Place::Centred({}, {-12, -112}));
    // From here down positions count in world units, as the marks do; the scale turns them into
    // the picture units of the well and shrinks the doll to 0.8.
    feet.SetScale(kDollScale * kPictureUnitsPerWorldUnit);
    Object& doll = feet.AddChild("Doll");
    doll.SetTag(Tag::CharacterStorePreview);
    AddBreathing(doll);

    // All bodies stand alike.
    const Sprite posture = LoadSprite("bodies/0/frame_0");
    auto& preview = doll.Add<CharacterStorePreview>();
    // Made from back to front: the cloak behind the body, the helmet and the shield before it.
    // Changing the order changes what covers what.
    preview.cloak = AddLayer(doll, posture.MarkAt("cloak"));
    preview.weapon = AddLayer(doll, posture.MarkAt("weapon"));
    // An empty mark puts the body at the doll's origin without a turn; the other layers are placed
    // from there.
    preview.body = AddLayer(doll, {});
    preview.helmet = AddLayer(doll, posture.MarkAt("helmet"));
    preview.sheild = AddLayer(doll, posture.MarkAt("sheild"));
    return preview;
}

/// A pale strip with an icon. Returns the room for its writing.
Object& AddStrip(Object& parent, const Place& place, std::string_view icon, float iconSize) {
    Object& strip = AddTile(parent, place, kWhite.WithAlpha(0.6f));
    AddImage(strip, Place::At(Anchor::Left, {6, 0}, Vec2(iconSize)), icon);
    return AddElement(strip, "Writing", Place::Fill({.left = iconSize + 14, .right = 8}));
}

void AddFigures(Object& well) {
    auto& figures = well.Add<CharacterStorePreviewText>();
    Object& plate = AddImage(well, Place::At(Anchor::TopLeft, {12, -17}, {150, 38}), "ui/pill", kShade).object();
    figures.Name = AddLabel(plate, Place::Fill({14, 0, 14, 0}), OnColour(22).In(kGoldText));

    // Rows count from the bottom. Row 2 starts at 11 + 2 * 48 = 107 and is 44 high, so it ends at
    // 151, just within the 152 kept free. The return type is spelled out because a lambda would
    // otherwise return the object by value.
    const auto addStrip = [&well](float row, std::string_view icon) -> Object& {
        return AddStrip(well, Place::BottomStrip(11 + row * kFigureHeight, kFigureHeight - 4, 11), icon, 34);
    };
    const Lettering label = OnParchment(14).In(kFaintInk).Left();
    const Lettering number = OnParchment(21).In(kPlum).Left().ShrinkingTo(0.5f);
    Object& attack = addStrip(2, "icons/attack");
    figures.TabAttackPower = AddLabel(attack, Place::TopStrip(1, 18), label);
    figures.TabAttackPowerNum = AddLabel(attack, Place::BottomStrip(1, 26), number);
    Object& gold = addStrip(1, "icons/gold");
    figures.TabGetCoin = AddLabel(gold, Place::TopStrip(1, 18), label);
    figures.TabGetCoinNum = AddLabel(gold, Place::BottomStrip(1, 26), number);
    // The lowest strip has a single text over its whole height, where the other two have a small
    // label above a number.
    figures.autoAttackTime = AddLabel(addStrip(0, "icons/clock"), Place::Fill(), OnParchment(18).Left());
}

CharacterStorePreviewDetailText& AddStatsSheet(const ShopFrame& frame) {
    const Window window = AddShopWindow(frame, "Stats", {1060, 500}, TextId::StatsTitle);
    AddCloseButton(window);

    // The twelve lines stand in two columns of six: 2 * 476 + 12 = 964 wide and 6 * 56 + 5 * 10 =
    // 386 high, in a window of 1060 by 500.
    auto& grid = AddInset(window.body, Place::Fill()).Add<GridLayout>();
    grid.cellSize = {476, kSheetLineHeight};
    grid.spacing = {12, 10};
    grid.lines = 6;
    // Each call adds the next cell, so the order of the calls below is the order on the sheet.
    const auto addLine = [&grid](std::string_view icon) -> Text& {
        return AddLabel(AddStrip(grid.object(), Place::Centred(grid.cellSize), icon, 44), Place::Fill(),
                        OnParchment(23).Left().ShrinkingTo(0.5f));
    };

    // Sits on the window's root, so the button that shows the sheet opens the whole window.
    auto& sheet = window.root.Add<CharacterStorePreviewDetailText>();
    sheet.Name = addLine("icons/hero");
    sheet.TabAttackPower = addLine("icons/attack");
    sheet.TabGetCoin = addLine("icons/gold");
    sheet.TabGetForce = addLine("icons/exp");
    sheet.autoAttackTime = addLine("icons/clock");
    sheet.IsangMangNum = addLine("icons/rebirth");
    sheet.BossBattleNum = addLine("icons/boss");
    sheet.PvPNum = addLine("icons/duel");
    sheet.PrincessNum = addLine("icons/tower");
    sheet.RellicNum = addLine("icons/bag");
    sheet.NumberOfPartyMembers = addLine("icons/party");
    sheet.GuildMemberLimitNumber = addLine("icons/guild");
    return sheet;
}

}  // namespace

CharacterStorePreview& AddHeroPreview(const ShopFrame& frame) {
    CharacterStorePreview& doll =
        AddDoll(AddElement(frame.preview, "Stand", Place::Fill({.top = 36, .bottom = kFiguresHeight})));
    AddFigures(frame.preview);
    AddTextButton(frame.preview, Place::At(Anchor::TopRight, {-10, -11}, {92, 52}), Tone::Blue, TextId::StatsButton,
                  Clicking(Shows(AddStatsSheet(frame))));
    return doll;
}

}  // namespace game
