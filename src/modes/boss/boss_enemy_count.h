#pragma once

#include "core/prelude.h"

namespace game {

/// The boss battle's counter: the wave in a gate siege, the eggs in a dragon hunt. A raid has none.
class BossEnemyCount : public Component {
public:
    Ref<Text> countEnemyText;
    Ref<Text> countEggText;
    Ref<Image> eggImg;

    /// `num` is what is left of the wave.
    void SetEnemyNum(std::int64_t stageNum, std::int64_t num);
    void SetEggNum(std::int64_t num);

private:
    void OnShow() override;
};

}  // namespace game
