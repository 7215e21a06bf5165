/*
 * Builds what shows a player's duel rating: the badge on the main stage, the window of tiers, the
 * season reward window and a standing that other windows can include. Each emblem is a
 * PvpSymbolSelect built by one function, while a standing adds a gauge and a title beside it.
 * AddRating ties these together: the badge opens the tiers window, and the season window is given
 * the badge's emblem. Sizes mostly follow from the height of the place given, so the same code
 * serves a small badge and a large panel.
 */
#include "scenes/modes/rating_screens.h"

#include "core/hub/duel_tiers.h"
#include "core/languages/local_text.h"
#include "core/numbers/number_text.h"
#include "engine/draw/particle_emitter.h"
#include "modes/rating/pvp_rating_guage.h"
#include "modes/rating/pvp_symbol_select.h"
#include "modes/rating/season.h"
#include "scenes/kit/kit.h"
#include "scenes/modes/result_window.h"
#include "texts/common.h"
#include "texts/duel.h"

namespace game {
namespace {

constexpr Vec2 kTierCard{140, 250};

Object& AddSparkles(Object& emblem, float size) {
    Object& sparkles = emblem.AddChild("Sparkles");
    // Everything but the rate scales with the emblem: at 80 units the sparks are 24 large, move at
    // 8 and appear over an area 72 wide.
    sparkles.Add<ParticleEmitter>(ParticleEmitter::Settings{.sprites = {LoadSprite("effects/spark")},
                                                            .rate = 8,
                                                            .speed = {0, size * 0.1f},
                                                            .size = {size * 0.3f, 0},
                                                            .area = Vec2(size * 0.9f)});
    sparkles.Hide();
    return sparkles;
}

PvpSymbolSelect& AddEmblem(Object& parent, const Place& place) {
    Object& holder = AddElement(parent, "Emblem", place);
    // The size is read from the laid-out rect, so the holder must have its place before the parts
    // are added. Only the height counts, which suits the square places used here.
    const float size = holder.Find<Rect>()->Size().y;
    auto& emblem = holder.Add<PvpSymbolSelect>();
    emblem.backImage = AddImage(holder, Place::Fill(), "emblems/back_0");
    emblem.mainImage = AddImage(holder, Place::Fill(Insets::All(size * 0.1f)), "emblems/none");
    // Keeps the picture for no tier, so that the emblem can return to it after mainImage has been
    // given another sprite.
    emblem.bagicSprite = emblem.mainImage->sprite;
    emblem.particleSet = AddSparkles(holder, size);
    return emblem;
}

/// Returns its hidden highlight.
Object& AddTierCard(Object& row, int index) {
    // The index also picks the emblem's picture and the name, as TierBronze + index. Those
    // pictures and text ids must therefore be consecutive and in the same order as kDuelTiers.
    const DuelTier& tier = kDuelTiers.at(index);
    Object& slot = AddElement(row, "Tier", Place::Centred(kTierCard));
    // Added before the card and 6 units larger on each side, so only a rim of it shows around the
    // card. The star is its child and appears with it.
    Object& highlight = AddTile(slot, Place::Fill(Insets::All(-6)), kOrangeText);
    highlight.Hide();
    Object& card = AddCard(slot, Place::Fill());
    AddImage(highlight, Place::At(Anchor::Top, {0, 26}, {40, 40}), "icons/star").object().Add<Throb>(0.12f);

    Object& ground =
        AddTile(card, Place::TopStrip(10, 112, 10), tier.rewardKind == ItemKind::Gold ? kPeachTile : kLilacTile);
    AddImage(ground, Place::Fill(Insets::All(2)), fmt::format("emblems/{}", index));
    AddLabel(card, Place::TopStrip(124, 30, 8), OnParchment(22), TextId::TierBronze + index);
    AddLabel(card, Place::TopStrip(152, 24, 8), OnParchment(18).In(kFaintInk))
        .Set(AddingCommaToNumber(tier.fromRating) + "+");
    AddImage(card, Place::At(Anchor::Top, {0, -178}, {32, 32}),
             tier.rewardKind == ItemKind::Gold ? "icons/gold" : "icons/derad");
    AddLabel(card, Place::TopStrip(210, 26, 8), OnParchment(18)).Set(AddingCommaToNumber(tier.reward));
    return highlight;
}

Object& AddTiersWindow(Object& windows) {
    const Window window = AddWindow(windows, "Tiers", {1130, 570}, TextId::RatingTitle);
    auto& tiers = window.root.Add<BattleRatingExplainPopUpWIndow>();
    AddCloseButton(window);

    Object& well = AddInset(window.body, Place::TopStrip(4, 200));
    AddStanding(well, Place::At(Anchor::Left, {16, 0}, {500, 170}));
    AddLabel(well, Place::Fill({548, 14, 24, 70}), OnParchment(22).Left().Wrapped(), TextId::RatingExplanation);
    auto& daysLeft = well.Add<BattleEvnetEndTime>();
    daysLeft.text = AddCounter(well, Place::At(Anchor::BottomLeft, {554, 20}, {400, 42}), "icons/clock");
    daysLeft.text->style.align = Align::Centre;

    Object& row = AddRow(window.body, Place::BottomStrip(4, kTierCard.y), 12);
    for (int tier = 0; tier < static_cast<int>(kDuelTiers.size()); ++tier) {
        // Entry i is the highlight of tier i, so the loop has to run in the order of kDuelTiers.
        // Cards of 140 with gaps of 12 fit the window up to seven, 7 * 140 + 6 * 12 = 1052; eight
        // would need 1204 of its 1130.
        tiers.selectRatingImg.emplace_back(AddTierCard(row, tier));
    }
    return window.root;
}

Object& AddSeasonWindow(Object& windows, PvpSymbolSelect& mainEmblem) {
    const ResultWindow window = AddResultWindow(windows, "Season reward");
    auto& season = window.root.Add<PvpSeasonRewardPopup>();
    // This is the badge's emblem on the main stage, not the one in the standing that this window
    // adds for itself.
    season.pvpSymbolSelect = mainEmblem;
    AddOutcome(window, {Mood::Triumph, TextId::SeasonTitle, TextId::SeasonOver}).Show();
    Object& list = AddRewardList(window.body);
    AddStanding(list, Place::Centred({480, 104}));
    season.explain = AddRewardLine(list, "icons/gift");
    // Leaving only hides the window, because the player is already on the main stage.
    AddLeaveButton(window, Hides(window.root), Tone::Green).caption.object().Add<LocalText>(TextId::SeasonCollect);
    return window.root;
}

}  // namespace

void AddStanding(Object& parent, const Place& place) {
    Object& standing = AddElement(parent, "Standing", place);
    const float height = standing.Find<Rect>()->Size().y;
    // A line is half the height but at most 50. At 62 that gives two lines of 31 that fill it; at
    // 170 the lines stay at 50 and the insets of 85 - 50 = 35 centre them.
    const float lineHeight = std::min(height / 2, 50.f);
    Object& lines =
        AddElement(standing, "Lines", Place::Fill({height + 10, height / 2 - lineHeight, 0, height / 2 - lineHeight}));
    auto& rating = lines.Add<PvpRatingGuage>();
    const Place trough = Place::BottomStrip(lineHeight * 0.15f, lineHeight * 0.8f);
    rating.guage = AddGauge(lines, trough, GaugeColour::Gold);
    rating.guage->SetFill(0);
    // The lettering doesn't go below 19: a line of 31 would give 16.1 and gets 19, a line of 50
    // gets 26.
    rating.guageText = AddLabel(lines, trough, OnColour(std::max(lineHeight * 0.52f, 19.f)));

    PvpSymbolSelect& emblem = AddEmblem(standing, Place::LeftStrip(0, height));
    // The title belongs to the emblem but is placed among the lines, above the gauge, so it is set
    // once both exist.
    emblem.titleText =
        AddLabel(lines, Place::TopStrip(0, lineHeight, 4), OnColour(lineHeight * 0.7f).Left().In(kGoldText));
}

void AddRating(const MainStage& stage) {
    Object& badge = AddElement(stage.hud, "Rating", Place::At(Anchor::TopRight, {-122, -80}, {92, 104}));
    // The caption sits below the emblem and inside the badge's sides, so that it touches neither.
    PvpSymbolSelect& emblem = AddEmblem(badge, Place::At(Anchor::Top, {}, {80, 80}));
    // This one keeps the plain ground, since it is still on show when a season ends.
    emblem.backImage = nullptr;
    AddLabel(badge, Place::BottomStrip(2, 28, 8), OnColour(21), TextId::RatingButton);
    MakeButton(badge, Calls(emblem, "ButtonDown", &PvpSymbolSelect::ButtonDown));

    emblem.popUp = AddTiersWindow(stage.windows);
    // Comes after the emblem and the tiers window: it needs the first and lies over the second.
    stage.billBoards.SessaonReward = AddSeasonWindow(stage.windows, emblem);
    stage.loading.ExceptionPopupExit.push_back(emblem.popUp);
    stage.loading.ExceptionPopupExit.push_back(stage.billBoards.SessaonReward);
}

}  // namespace game
