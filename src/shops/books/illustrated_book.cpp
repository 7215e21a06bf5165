/*
 * Shows one equipment page at a time under its tab, and keeps a hub flag true while the window is
 * open.
 */
#include "shops/books/illustrated_book.h"

#include "core/hub/data_manager.h"
#include "core/tutorial_steps.h"

namespace game {

void IllustratedBook::SetStore(int /*inputStore*/) {
    if (Record().tutorialView != 1 || Record().tutorialViewCount < TutorialStep::PointAtShop) return;
    SetTopBtnImg(0);
    object().Show();
}

void IllustratedBook::SetTopBtnImg(int idx) {
    // Resetting every tab and page first means the previous choice need not be remembered.
    for (const Ref<Button>& tab : topBtnList) ChangeBtnImg(*tab, unselectedTabLook);
    ChangeBtnImg(*topBtnList.at(idx), selectedTabLook);
    for (const Ref<Object>& page : scrollViewList) page->Hide();
    scrollViewList.at(idx)->Show();
}

void IllustratedBook::OnShow() {
    PlaySound(SoundName::btnClick);
    Hub().IllustratedBookWindow = true;
}

void IllustratedBook::OnHide() {
    Hub().IllustratedBookWindow = false;
}

}  // namespace game
