#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// Says whether some Tracked thing still exists, without touching it.
class Lifetime {
public:
    bool IsAlive() const { return mSlot != 0 && generations[mSlot] == mGeneration; }

private:
    friend class Tracked;

    /// A slot's generation moves on when its holder dies. Slot 0 is never handed out.
    static std::vector<std::uint32_t> generations;

    std::uint32_t mSlot = 0;
    std::uint32_t mGeneration = 0;
};

/// The base of whatever a Ref can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime lifetime() const { return mLifetime; }

protected:
    Tracked();
    ~Tracked() { Expire(); }
    /// Empties every Ref to this, ahead of its destructor.
    void Expire();

private:
    Lifetime mLifetime;
};

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// Throws; the engine catches that around the running callback, logs it, and goes on with the next.
[[noreturn]] void FailOnEmptyRef(const std::type_info& pointerType);

/// A handle that owns nothing and reads as empty once its target is destroyed.
/// Using an empty one logs an error and abandons the running callback; test it first where it may be empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : mTarget(&target), mLifetime(target.lifetime()) {}
    Ref(T* target) : mTarget(target), mLifetime(target ? target->lifetime() : Lifetime{}) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return mLifetime.IsAlive() ? mTarget : nullptr; }
    explicit operator bool() const { return mLifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!mLifetime.IsAlive()) FailOnEmptyRef(typeid(T*));
        return mTarget;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* mTarget = nullptr;
    Lifetime mLifetime;
};

}  // namespace engine
