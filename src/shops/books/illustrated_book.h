#pragma once

#include "core/ui/button_look.h"

namespace game {

/// The window that shows every piece of equipment, with a tab and a page for each kind. It changes nothing.
class IllustratedBook : public Component {
public:
    std::vector<Ref<Button>> topBtnList;
    /// The pages, in the order of the tabs.
    std::vector<Ref<Object>> scrollViewList;
    ButtonLook selectedTabLook;
    ButtonLook unselectedTabLook;

    /// Opens it on its first page, but not during the tutorial.
    void SetStore(int inputStore);
    /// Selects a tab.
    void SetTopBtnImg(int idx);

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
