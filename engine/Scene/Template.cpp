/*
 * Turns a stored builder into object trees: one cached prototype to read from, or new instances
 * that a parent then takes over.
 */
#include "engine/Scene/Template.h"

namespace Engine {

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

const SceneObject& Template::Prototype() const {
    // The prototype sits in the shared recipe, so copies of a template use the same one.
    if (!GetRecipe().prototype)
        recipe->prototype = Build();
    return *recipe->prototype;
}

std::shared_ptr<SceneObject> Template::Build() const {
    // Name() raises the error for an empty template, so it must come before recipe is
    // dereferenced.
    auto instance = SceneObject::Create(Name());
    recipe->build(*instance);
    instance->Validate();
    return instance;
}

Template::Recipe& Template::GetRecipe() const {
    return recipe ? *recipe : throw MissingReferenceError(typeid(Template));
}

SceneObject& Instantiate(const Template& original, SceneObject& parent) {
    const auto instance = original.Build();
    instance->SetParent(parent);
    return *instance;
}

SceneObject& Instantiate(const Template& original, Vector3 position) {
    const auto instance = original.Build();
    // Without a parent yet, the instance stores this as its local position, which SetParent then
    // retains.
    instance->GetTransform().SetPosition(position);
    instance->SetParent(Scenes::Active());
    return *instance;
}

} // namespace Engine
