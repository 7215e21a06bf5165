#pragma once

#include "core/prelude.h"

namespace game {

/// Tells a new player the story, page by page, while play is paused. The record keeps the page reached.
class IntroCotrollor : public Component {
public:
    std::vector<Ref<Object>> objectList;

    /// Turns the page.
    void ButtonDown();
    void Skip();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
