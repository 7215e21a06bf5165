/*
 * Turns the sums handed to Init into the result's lines; the relic has no amount, so its line is
 * merely shown or hidden.
 */
#include "modes/dungeon/derad_clear_pop_up_window.h"

#include "core/hub/data_manager.h"
#include "texts/modes.h"

namespace game {
namespace {

std::string Found(int nameId, std::int64_t amount) {
    return fmt::format("{} {} {}", Word(nameId), AddingCommaToNumber(amount), Word(TextId::DungeonFound));
}

}  // namespace

void DeradClearPopUpWindow::Init(std::int64_t derad, std::int64_t soulstone, bool relic) {
    deradText->Set(Found(TextId::DungeonDerad, derad));
    soulStoneText->Set(Found(TextId::DungeonSoulStones, soulstone));
    relicStoneText->SetActive(relic);
}

}  // namespace game
