#pragma once

#include "core/prelude.h"

namespace game {

/// Gives the Text of its object an interface text, once.
class LocalText : public Component {
public:
    int index;

    explicit LocalText(int textId) : index(textId) {}

private:
    void OnCreate() override;
};

/// The line under the logo, which one store wants replaced by a warning.
class LogoText : public Component {
public:
    int index;

    explicit LogoText(int textId) : index(textId) {}

private:
    void OnCreate() override;
};

}  // namespace game
