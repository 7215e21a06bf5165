#pragma once

#include "core/prelude.h"

namespace game {

/// Builds an object that survives scene changes, then runs its hooks.
void CreatePersistent(std::string name, const std::function<void(Object&)>& build);

/// A component of which the game has one, made on first use. One that is placed in a scene never becomes that one.
template <class T>
class SingletonBase : public Component {
public:
    static T& Instance() {
        if (!instance) CreatePersistent(TypeName(typeid(T)), [](Object& object) { instance = object.Add<T>(); });
        return *instance;
    }
    static bool Exists() { return static_cast<bool>(instance); }

protected:
    inline static Ref<T> instance;
};

}  // namespace game
