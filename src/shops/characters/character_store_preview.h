#pragma once

#include "core/prelude.h"

namespace game {

/// The paper doll: a body in the equipment that the hero wears.
class CharacterStorePreview : public Component {
public:
    static constexpr int kShownBody = -1;

    Ref<Picture> body;
    Ref<Picture> weapon;
    Ref<Picture> sheild;
    Ref<Picture> helmet;
    Ref<Picture> cloak;
    /// A BodyId, or whichever the hero shows now.
    int idx = kShownBody;

    void Load() const;

private:
    void OnShow() override { Load(); }
};

}  // namespace game
