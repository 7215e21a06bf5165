#pragma once

#include <optional>
#include <typeindex>

#include "engine/objects/object.h"

namespace engine {

/// A recipe for an object tree. Copies of a Template are the same recipe.
class Template {
public:
    using Builder = std::function<void(Object&)>;

    /// No recipe: instantiating it fails as using an empty Ref does.
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return mRecipe != nullptr; }

    /// Changes the settings of the root's component of class T on all later copies, before their hooks run.
    /// It replaces an earlier change for that class.
    template <class T>
    void Configure(std::function<void(T&)> change) const {
        SetChange(typeid(T), [change = std::move(change)](Object& copy) { change(*copy.Find<T>()); });
    }

private:
    friend Object& Instantiate(const Template&, Object&, std::optional<Vec3>);

    struct Recipe;
    Recipe& recipe() const;
    void SetChange(std::type_index component, Builder change) const;

    std::shared_ptr<Recipe> mRecipe;
};

/// Builds a copy as the last child of `parent`, and runs its hooks. Without a world position, the place that the
/// recipe gives it is relative to the parent; to keep that as a world place instead, instantiate it in the scene and
/// then call SetParent.
Object& Instantiate(const Template& recipe, Object& parent, std::optional<Vec3> position = {});
/// The same at the top of the scene.
Object& Instantiate(const Template& recipe, std::optional<Vec3> position = {});

}  // namespace engine
