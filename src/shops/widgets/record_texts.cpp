/*
 * Writes the gold, the Derad and the hero's level from the record into their labels, on request
 * only.
 */
#include "shops/widgets/record_texts.h"

#include "core/hub/data_manager.h"
#include "texts/common.h"

namespace game {

void TextGold::Load() {
    textGold->Set(AddingCommaToNumber(Record().gold));
}

void TextDerad::Load() {
    textSoulStone->Set(AddingCommaToNumber(Record().derad));
}

void TextLv::Load() {
    textLv->Set(fmt::format("{} lv{}:", Word(TextId::HeroLevelLabel), Record().level));
}

}  // namespace game
