#pragma once

#include <optional>

#include "core/hub/prize.h"
#include "core/prelude.h"

namespace game {

class PetShopContentSpawn;
class SoundPlay;

/// What is opened. Its value is the tier of the dragon that comes out.
enum class HacthType { Egg, B_Rank_Dragon, A_Rank_Dragon };

/// Hatches eggs, and shows the outcome of an evolution. The dragon is owed from the moment it is paid for, so it
/// arrives exactly once however the window goes.
class DragonEggHatchWindow : public Component {
public:
    static constexpr int kEggsPerDragon = 100;

    Ref<PetShopContentSpawn> petShopContentSpawn;
    // Shown until an opening starts.
    Ref<Object> cancelBtn;
    Ref<Object> okBtn;
    Ref<Object> explainText;
    /// Shown in their place, with `btnText` on it.
    Ref<Object> openningBtn;
    /// Says that there are too few eggs.
    Ref<Object> caution;
    Ref<Text> titleText;
    Ref<Text> btnText;
    /// The egg, and then the dragon.
    Ref<Image> mainImage;
    Ref<Image> particleImage;
    Ref<SoundPlay> soundPlay;
    Sprite BagicEgg;
    /// The egg as it breaks, stage by stage.
    std::vector<Sprite> crackList;
    /// What an evolution shows in place of the egg.
    Sprite evolveSprite;
    /// By PetId.
    std::vector<Sprite> SpriteList;
    /// The frames of the opening: at least thirteen.
    std::vector<Sprite> EffectList;
    /// By tier. One is shown with the new dragon.
    std::vector<Ref<Object>> fanfares;

    /// Spends eggs on an opening.
    void ButtonDown();
    /// Starts an opening that has been paid for with `cost`, which comes back if the dragon's kind is full.
    void HacthDragon(HacthType hacthType, const Prize& cost);

private:
    void OnCreate() override { ShowReady(); }
    void OnShow() override;
    void OnHide() override;

    void ShowReady() const;
    void ShowControls(bool ready) const;
    Routine NewDragon();
    Routine ShakeXYpos(float power);
    void NewDragonSetImg();
    void NewHacthDragon();
    void Grant();
    void WaitOff() { object().Hide(); }

    HacthType mHacthType = HacthType::Egg;
    /// The dragon that has been drawn, until it is granted.
    std::optional<int> mDragon;
    /// It has no room, and gives back what it cost.
    bool mKindFull = false;
    bool mShake = false;
};

}  // namespace game
