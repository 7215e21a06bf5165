/*
 * Fills a relic's row with its name, effect and picture once the player has it, and with
 * placeholder texts until then.
 */
#include "shops/relics/relic_sttore_btn.h"

#include "core/hub/data_manager.h"
#include "texts/relics.h"

namespace game {

void RelicSttoreBtn::Load() {
    if (!HasRelic(mIdx)) {
        titleText->Set(Word(TextId::RelicUnknownName));
        lvText->Set(Word(TextId::RelicUnknownEffect));
        return;
    }
    // Names and effects alternate in the text table, so relic 3 lies 6 places after the first.
    titleText->Set(Word(TextId::RelicNameFirst + 2 * mIdx));
    lvText->Set(Word(mIdx == RelicId::Goose ? TextId::RelicEffectLast : TextId::RelicEffectFirst + 2 * mIdx));
    mainImg->sprite = itemSprite;
    mainImg->colour = kWhite;
}

}  // namespace game
