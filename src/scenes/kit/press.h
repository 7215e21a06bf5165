#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

/// What a button does, and the name that tests and tools know it by.
struct Press {
    std::string name;
    Action action;
};

/// Calls a method: `Calls(store, "SetStore", &Store::SetStore, 1)` is named "Store.SetStore(1)".
template <class Target, class Class>
Press Calls(Target& target, std::string_view methodName, void (Class::*method)()) {
    return {fmt::format("{}.{}", TypeName(typeid(target)), methodName), Call(target, method)};
}

template <class Target, class Class, class Argument>
Press Calls(Target& target, std::string_view methodName, void (Class::*method)(Argument),
            std::type_identity_t<Argument> argument) {
    return {fmt::format("{}.{}({})", TypeName(typeid(target)), methodName, static_cast<int>(argument)),
            Call(target, method, argument)};
}

/// Opens the window that a component is on: "Show(Option)".
Press Shows(Component& window);
/// Closes a window: "Hide".
Press Hides(Object& window);
/// The same press, with a click.
Press Clicking(Press press);
/// Changes the scene: "LoadScene(PlayMainState)".
Press LoadsScene(std::string scene);

}  // namespace game
