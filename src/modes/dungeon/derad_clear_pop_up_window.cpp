#include "modes/dungeon/derad_clear_pop_up_window.h"

#include "core/hub/data_manager.h"
#include "texts/dungeon.h"
#include "texts/modes.h"

namespace game {
namespace {

std::string Found(int nameId, std::int64_t amount, int unitId = TextId::DungeonFound) {
    return fmt::format("{} {} {}", Word(nameId), AddingCommaToNumber(amount), Word(unitId));
}

}  // namespace

void DeradClearPopUpWindow::Init(std::int64_t derad, std::int64_t soulstone, std::int64_t potions, bool relic) {
    deradText->Set(Found(TextId::DungeonDerad, derad));
    soulStoneText->Set(Found(TextId::DungeonSoulStones, soulstone));
    potionText->Set(Found(TextId::DungeonPotions, potions, TextId::DungeonPotionsFound));
    relicStoneText->SetActive(relic);
}

}  // namespace game
