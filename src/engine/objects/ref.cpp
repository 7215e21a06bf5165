/*
 * Gives each Tracked object a slot in a shared table of generations and a copy of that slot's
 * current number. Expire raises the number in the table, so the copies held by Refs stop matching,
 * and the slot can then serve a new object.
 */
#include "engine/objects/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

constinit std::vector<std::uint32_t> Lifetime::generations;

Tracked::Tracked() {
    auto& generations = Lifetime::generations;
    if (freeSlots.empty()) {
        if (generations.empty()) generations.push_back(0);
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    mLifetime.mSlot = freeSlots.back();
    mLifetime.mGeneration = generations[mLifetime.mSlot];
    freeSlots.pop_back();
}

void Tracked::Expire() {
    // Expire may run ahead of the destructor, which calls it again; the reset below makes that
    // second call end here.
    if (mLifetime.mSlot == 0) return;
    // A slot that has run out of generations is retired, or an old Ref could come back to life.
    if (++Lifetime::generations[mLifetime.mSlot] != UINT32_MAX) freeSlots.push_back(mLifetime.mSlot);
    mLifetime = {};
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first '<' passes over scopes in template arguments: "a::B<c::D>"
    // gives "B<c::D>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void FailOnEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type is a pointer, so this drops the trailing '*'.
    name.pop_back();
    throw std::logic_error("An empty Ref<" + name + "> was used: it was never set, or its target is gone");
}

}  // namespace engine
