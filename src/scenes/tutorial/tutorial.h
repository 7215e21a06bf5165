#pragma once

namespace game {

class Store;
struct MainStage;

/// The tutorial with its question and its displays. Add it after all the controls that it points at.
void AddTutorial(const MainStage& stage, Store& store);

}  // namespace game
