#pragma once

// The templates of a scene, which its "WD" object carries and the hub binds.

#include "core/prelude.h"

namespace game {

class ParticleManager : public Component {
public:
    /// By EffectName.
    std::vector<Template> list;
};

class BillBoardManager : public Component {
public:
    /// Floating pickups and numbers, by BillBoardName.
    std::vector<Template> list;
    Ref<Object> DragonPackPopupWindow;
    /// The popup that pays a duel season's reward.
    Ref<Object> SessaonReward;
};

class PartyHeroManager : public Component {
public:
    /// By PartyHeroKinds.
    std::vector<Template> list;
    /// By PetId.
    std::vector<Template> PletList;
};

class GuildHeroManager : public Component {
public:
    /// By GuildHeroKinds.
    std::vector<Template> list;
    /// The same in the duel opponent's colours.
    std::vector<Template> opponentList;
};

}  // namespace game
