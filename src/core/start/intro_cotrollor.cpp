/*
 * Steps through the story's pages and holds the pause while an unfinished intro is shown.
 */
#include "core/start/intro_cotrollor.h"

#include "core/flow/pause.h"
#include "core/hub/data_manager.h"

namespace game {

void IntroCotrollor::ButtonDown() {
    int& page = Record().introViewCount;
    // With five pages, a press on page 4 ends the intro instead.
    if (page + 1 >= static_cast<int>(objectList.size())) {
        Skip();
        return;
    }
    objectList.at(page)->Hide();
    // `page` refers into the record, so the increment also saves the progress.
    objectList.at(++page)->Show();
    PlaySound(SoundName::btnClick);
}

void IntroCotrollor::Skip() {
    Record().introView = 1;
    object().Hide();
}

void IntroCotrollor::OnCreate() {
    if (Record().introView == 1) {
        object().Hide();
    } else {
        objectList.at(Record().introViewCount)->Show();
    }
}

void IntroCotrollor::OnShow() {
    if (Record().introView == 0) Pause::Hold(*this);
}

void IntroCotrollor::OnHide() {
    Pause::Release(*this);
}

}  // namespace game
