#pragma once

#include "shops/widgets/record_texts.h"

namespace game {

/// The experience that a hero must exceed to leave a level.
std::int64_t LevelUpRequirement(int level, int rebirth);

/// The experience gauge. It is also where experience turns into levels, so whoever adds experience calls Load.
class TextExp : public Component {
public:
    Ref<Image> imageGuage;
    Ref<Text> textExp;
    /// Refreshed at each level-up; may be empty.
    Ref<TextLv> mTextLv;

    void Load();

private:
    void OnCreate() override { Load(); }
    void LevelUp();
    /// Working it out takes a step for every level, and every hit asks for it, so the last answer is kept.
    std::int64_t Requirement(int level, int rebirth);

    struct Answer {
        int level = -1;
        int rebirth = -1;
        std::int64_t requirement = 0;
    };
    Answer mLast;
};

}  // namespace game
