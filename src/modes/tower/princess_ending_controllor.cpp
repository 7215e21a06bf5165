/*
 * Turns the story's pages one at a time; a turn on the last page leaves for the main scene, as
 * skipping does.
 */
#include "modes/tower/princess_ending_controllor.h"

#include "core/hub/data_manager.h"

namespace game {

void PrincessEndingControllor::ButtonDown() {
    if (mCurScene + 1 >= objectList.size()) {
        Skip();
        return;
    }
    objectList.at(mCurScene)->Hide();
    objectList.at(++mCurScene)->Show();
}

void PrincessEndingControllor::Skip() {
    object().Hide();
    LoadScene(SceneName::Main);
}

}  // namespace game
