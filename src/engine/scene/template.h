#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace spinwright {

// Fills an empty object with components and children. No hook runs until it returns.
using Recipe = std::function<void(SceneObject&)>;

// A named recipe. Every copy runs the recipe again.
struct Template {
    std::string name;
    Recipe recipe;

    explicit operator bool() const { return static_cast<bool>(recipe); }
};

// Where a copy goes. Without a world position or rotation, the recipe's own stay, relative to the parent.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

// A new copy, named after the template with "(Clone)" appended.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});

// A new object of that name, built by the recipe before any of its hooks run.
SceneObject& Build(std::string name, SceneObject* parent, const Recipe& recipe);

// Makes the template loadable as Resources::Load<Template>(path), under the path's last name.
void RegisterTemplate(const std::string& path, Recipe recipe);

}  // namespace spinwright
