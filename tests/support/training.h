#pragma once

#include "battle/heroes/stal_dog.h"
#include "support/game.h"

namespace game {

/// Every player owns the dog, whose shots and finds would blur a count. It is back with the next scene.
inline void SendTheDogAway(const Game& game) {
    if (const auto dog = game.Find<StalDog>()) dog->object().Destroy();
}

/// A veteran, without the dog, before a doll that has just landed: the straw one, unless the record says otherwise.
inline Game AtTheDoll(platform::PreferenceEntries record = {}) {
    record.insert({"trainningDollCurModel", 0});
    Game game = Veteran({.set = std::move(record)});
    SendTheDogAway(game);
    game.Wait(0.5);
    return game;
}

/// How often the hero has attacked, as the first quest counts it.
inline int Attacks() {
    return Record().questList.at(Quests::Attacks.first)->num;
}

}  // namespace game
