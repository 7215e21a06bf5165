#pragma once

#include "support/game.h"

namespace game {

/// A veteran before a doll that has just landed: the straw one, unless the record says otherwise.
inline Game AtTheDoll(platform::PreferenceEntries record = {}) {
    record.insert({"trainningDollCurModel", 0});
    Game game = Veteran({.set = std::move(record)});
    game.Wait(0.5);
    return game;
}

/// How often the hero has attacked, as the first quest counts it.
inline int Attacks() {
    return Record().questList.at(Quests::Attacks.first)->num;
}

}  // namespace game
