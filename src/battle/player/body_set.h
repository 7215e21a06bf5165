#pragma once

#include "battle/player/hero_object.h"

namespace game {

/// The four bodies of one side, of which one is shown.
class BodySet : public Component {
public:
    /// By BodyId.
    std::vector<Ref<HeroObject>> bodies;

    BodySet();

    /// The body that is shown.
    HeroObject& GetHeroScript() const { return GetHeroScript(mShown); }
    HeroObject& GetHeroScript(int idx) const { return *bodies.at(idx); }
    Object& GetHeroObject() const { return GetHeroScript().object(); }

protected:
    /// Tells each body its side and its number, and hides it.
    void EnlistBodies(bool playerCtrl);
    void ShowBody(int idx);

private:
    int mShown = 0;
};

}  // namespace game
