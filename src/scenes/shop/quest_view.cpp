/*
 * Builds the quest view, a scrolling grid of two columns with one card for each target of each
 * deed. The table of deeds is flattened in order, and a card's position in the grid becomes its
 * quest number, which in turn decides its reward. The order of the table is therefore part of the
 * data, not just of the layout.
 */
#include "scenes/shop/quest_view.h"

#include "scenes/shop/shelves.h"
#include "scenes/shop/shop_card.h"
#include "shops/quests/quest_store_btn.h"

namespace game {
namespace {

constexpr int kColumns = 2;
constexpr float kCardHeight = 102;

/// The quests of one deed. Their targets rise with their rewards.
struct Deed {
    const char* icon;
    std::vector<int> targets;
};

/// In the order of the record's counters.
std::vector<Deed> Deeds() {
    // The list yields 20 quests: attack takes numbers 0 to 2, exp 3 to 5, clock 6 to 9, and so on
    // up to 19. A target inserted in the middle shifts the number, and so the reward, of those
    // after it.
    return {
        {"icons/attack", {500, 2000, 5000}},
        {"icons/exp", {5, 10, 20}},
        {"icons/clock", {5, 15, 30, 60}},
        {"icons/boss", {2}},
        {"icons/duel", {3}},
        {"icons/guild", {3}},
        {"icons/tower", {2}},
        {"icons/party", {5, 30, 75}},
        {"icons/rebirth", {1, 5, 20}},
    };
}

void AddQuestCard(Object& grid, int target, const char* icon, Colour colour) {
    // Has to be read before the card is added, or the numbers would start at 1. The grid may hold
    // nothing but quest cards for the same reason.
    const int quest = grid.ChildCount();
    Object& card = AddCard(grid, Place::Centred({415, kCardHeight}));
    auto& row = card.Add<QuestStoreBtn>();
    row.mIdx = quest;
    row.maxCount = target;

    Object& tile = AddTile(card, Place::LeftStrip(10, 86, 10), colour);
    AddImage(tile, Place::Fill({6, 3, 6, 27}), icon);
    Object& reward = AddImage(tile, Place::BottomStrip(0, 26), "ui/pill", kShade).object();
    AddImage(reward, Place::At(Anchor::Left, {3, 0}, {24, 24}), "icons/derad");
    AddLabel(reward, Place::Fill({.left = 26, .right = 8}), OnColour(18))
        .Set(std::to_string(QuestStoreBtn::RewardOf(quest)));

    // Keeps clear of the tile, which ends at 96, and of the button, which takes 124 at the right.
    Object& words = AddElement(card, "Words", Place::Fill({106, 8, 132, 12}));
    row.lvText = AddLabel(words, Place::Fill({.bottom = 28}), OnParchment(19).Left());
    row.gauge = AddGauge(words, Place::BottomStrip(0, 26), GaugeColour::Gold);
    // Added to the gauge's parent after the gauge, so that the progress text lies over the bar.
    row.explanText = AddLabel(*row.gauge->object().parent(), Place::Fill({8, 0, 8, 0}), OnColour(16));

    row.buyButton = AddButton(card, Place::At(Anchor::Right, {-10, 0}, {114, 76}), Tone::Green,
                              Calls(row, "Buy", &QuestStoreBtn::Buy));
    AddCaption(*row.buyButton).style.size = 19;
}

}  // namespace

void AddQuestView(const ShopFrame& frame) {
    Object& view = AddView(frame, StoreTypeSv::Quest);
    view.Add<QuestShopContentSpawn>();
    Object& grid = AddColumns(view, kColumns, kCardHeight).content->object();
    int colour = 0;
    for (const Deed& deed : Deeds()) {
        // The colour changes per deed and not per card, so the quests of one deed look alike. The
        // fifth deed takes the first colour again.
        for (const int target : deed.targets) AddQuestCard(grid, target, deed.icon, ShopCard::TileColour(colour));
        ++colour;
    }
}

}  // namespace game
