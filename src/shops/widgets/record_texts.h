#pragma once

// Labels that each show one number of the record: when they are created, and whenever Load is called.

#include "core/prelude.h"

namespace game {

class TextGold : public Component {
public:
    Ref<Text> textGold;

    void Load();

private:
    void OnCreate() override { Load(); }
};

class TextDerad : public Component {
public:
    Ref<Text> textSoulStone;

    void Load();

private:
    void OnCreate() override { Load(); }
};

class TextLv : public Component {
public:
    Ref<Text> textLv;

    void Load();

private:
    void OnCreate() override { Load(); }
};

}  // namespace game
