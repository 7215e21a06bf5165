#pragma once

namespace game {

struct MainStage;

/// The illustrated book, and the shortcut that opens it.
void AddBook(const MainStage& stage);

}  // namespace game
