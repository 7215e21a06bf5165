#pragma once

#include "core/prelude.h"

namespace game {

/// The enemy templates of the boss battle. It gives each its row of the table.
class EnemyManager : public Component {
public:
    /// By row.
    std::vector<Template> list;

    EnemyManager();

private:
    void OnCreate() override;
};

}  // namespace game
