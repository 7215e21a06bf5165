/*
 * Builds the leaderboards window, with a card for each board that shows the player's own best
 * score. The table gives a board its title, icon and colour, while the services give the score and
 * the player's picture, read as the window is built. A board that the services do not list is left
 * out, so the row can have fewer than three cards, or none.
 */
#include <array>

#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/services/game_services/service_screens.h"
#include "services/game_services/gpg_manager.h"
#include "texts/game_services.h"

namespace game {
namespace {

struct Board {
    const char* name;
    int titleId;
    const char* icon;
    Colour ground;
};

constexpr std::array<Board, 3> kBoards{{
    {GPGSIds::leaderboard_best_force, TextId::BoardLevel, "icons/exp", kMintTile},
    {GPGSIds::leaderboard_best_coin, TextId::BoardGold, "icons/gold", kPeachTile},
    {GPGSIds::leaderboard_best_manastone, TextId::BoardDerad, "icons/derad", kLilacTile},
}};

void AddBoard(Object& row, const Board& board, const Sprite& portrait, std::int64_t score) {
    // Three cards of 314 with two gaps of 14 take 970, so a fourth board would need narrower ones.
    Object& card = AddCard(row, Place::Centred({314, 446}));
    Object& tile = AddTile(card, Place::TopStrip(12, 200, 12), board.ground);
    AddRays(tile, Place::Centred({196, 196}), kWhite);
    AddImage(tile, Place::Centred({124, 124}), board.icon);
    AddLabel(card, Place::TopStrip(218, 46, 14), OnParchment(28), board.titleId);

    Object& entry = AddInset(card, Place::BottomStrip(14, 160, 12));
    AddImage(entry, Place::At(Anchor::TopLeft, {16, -22}, {56, 56}), "icons/trophy");
    // The portrait is a sprite already, not the name of one, so it is set on an image made without
    // a picture.
    AddImage(entry, Place::At(Anchor::TopLeft, {80, -12}, {76, 76})).sprite = portrait;
    AddLabel(entry, Place::At(Anchor::TopLeft, {168, -12}, {110, 76}), OnParchment(26).Left(), TextId::BoardYou);
    // May shrink to 0.4 of its size, as a score can have many digits and commas.
    AddLabel(entry, Place::BottomStrip(8, 58, 12), OnColour(36).In(kGoldText).ShrinkingTo(0.4f))
        .Set(AddingCommaToNumber(score));
}

}  // namespace

void BuildLeaderboards(Object& root, platform::LocalGameServices& services) {
    const Window window = AddServiceWindow(root, services);
    AddTitle(window, 400).Set(Word(TextId::LeaderboardsTitle));
    Object& row = AddRow(window.body, Place::TopStrip(4, 446), 14);
    for (const Board& board : kBoards) {
        const std::string id = ServiceId(board.name);
        if (services.IsListed(id)) AddBoard(row, board, services.User().picture, services.BestScore(id));
    }
    AddLabel(window.body, Place::BottomStrip(0, 46), OnParchment(23), TextId::BoardHint);
}

}  // namespace game
