#pragma once

#include "core/prelude.h"

namespace game {

/// The templates of the heroes' and the pets' shots.
class BulletManager : public Component {
public:
    /// Where the resources keep a template for each weapon.
    static constexpr const char* kFolder = "Bullet";

    /// By the weapon's row.
    std::vector<Template> list;
    /// By PetId.
    std::vector<Template> petList;

    /// Loads the weapons' templates, and gives each its weapon's way of flying.
    void Init();
};

}  // namespace game
