#pragma once

#include "core/prelude.h"

namespace game {

/// The pictures of the equipment, and the duel's emblems.
class SpriteManager : public Component {
public:
    // As worn, by table row.
    std::vector<Sprite> listWeapon;
    std::vector<Sprite> listsheild;
    std::vector<Sprite> listhelmet;
    std::vector<Sprite> listcloak;

    // In the shop, by table row.
    std::vector<Sprite> listWeaponStore;
    std::vector<Sprite> listsheildStore;
    std::vector<Sprite> listhelmetStore;
    std::vector<Sprite> listcloakStore;

    // In the books, after one picture for what has not been found.
    std::vector<Sprite> listWeaponIllustratedBook;
    std::vector<Sprite> listsheildIllustratedBook;
    std::vector<Sprite> listhelmetIllustratedBook;
    std::vector<Sprite> listcloakIllustratedBook;

    /// By PvpRatingType.
    std::vector<Sprite> pvpSymbolList;
    /// Behind the lower tiers, and behind the higher.
    std::vector<Sprite> pvpSymbolBackGroundList;

    /// Loads the equipment's folders.
    void Init();
};

}  // namespace game
