/*
 * Turns a recipe into an object tree by handing World::Build a callback that runs the recipe's
 * steps on the new object. Copies of a Template share one Recipe, so a change set through one of
 * them applies to all.
 */
#include "engine/objects/template.h"

#include <map>

#include "engine/world.h"

namespace engine {

struct Template::Recipe {
    std::string name;
    Builder build;
    std::map<std::type_index, Builder> changes;
};

Template::Template(std::string name, Builder build)
    : mRecipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Template::Recipe& Template::recipe() const {
    if (!mRecipe) FailOnEmptyRef(typeid(Template*));
    return *mRecipe;
}

void Template::SetChange(std::type_index component, Builder change) const {
    recipe().changes[component] = std::move(change);
}

Object& Instantiate(const Template& recipe, Object& parent, std::optional<Vec3> position) {
    const Template::Recipe& steps = recipe.recipe();
    return World::Current().Build(parent, steps.name, [&steps, &position](Object& copy) {
        steps.build(copy);
        // The changes look up components that the build step adds, so they must follow it.
        for (const auto& change : steps.changes) change.second(copy);
        // Last, so that it overrides the place the recipe chose.
        if (position) copy.SetPosition(*position);
    });
}

Object& Instantiate(const Template& recipe, std::optional<Vec3> position) {
    return Instantiate(recipe, World::Current().SceneRoot(), position);
}

}  // namespace engine
