/*
 * Words what a prize adds, either as an amount or as a line saying there is no room.
 */
#include "core/hub/prize_line.h"

#include "core/hub/data_manager.h"
#include "texts/modes.h"

namespace game {

std::string PrizeLine(std::int64_t won, std::int64_t gained, const PrizeSentence& sentence, const std::string& full) {
    // Winning 500 and gaining 0 reads as full, but winning 0 still goes through the sentence.
    if (won > 0 && gained <= 0) return full;
    return sentence(gained);
}

std::string PrizeLine(int nameId, std::int64_t won, std::int64_t gained) {
    const std::string name = Word(nameId);
    return PrizeLine(
        won, gained, [&name](std::int64_t amount) { return name + ": " + AddingCommaToNumber(amount); },
        FullLine(nameId));
}

std::string FullLine(int nameId) {
    return Word(nameId) + ": " + Word(TextId::PrizeFull);
}

}  // namespace game
