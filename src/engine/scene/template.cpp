/*
 * Builds object trees from recipes while their hooks are held back. Instantiate goes through
 * Build, and applies the placement after the recipe but still under the hold, so the create hooks
 * find the copy in its final place.
 */
#include "engine/scene/template.h"

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace spinwright {

SceneObject& Instantiate(const Template& source, const Placement& placement) {
    return Build(source.name + "(Clone)", placement.parent, [&](SceneObject& copy) {
        source.recipe(copy);
        if (placement.position) copy.SetPosition(*placement.position);
        if (placement.rotation) copy.SetRotation(*placement.rotation);
    });
}

SceneObject& Build(std::string name, SceneObject* parent, const Recipe& recipe) {
    SceneObject& object = (parent ? *parent : World::Get().Scene()).AddChild(std::move(name));
    World::SetHeld(object, true);
    try {
        recipe(object);
    } catch (...) {
        // The object stays held, so none of its hooks run before it is destroyed at the end of the
        // frame.
        object.Destroy();
        throw;
    }
    // Releasing the hold runs the hooks of the whole tree. If this object is being built inside
    // another recipe, its parent is still inactive and the hooks wait for the outer release.
    World::SetHeld(object, false);
    return object;
}

void RegisterTemplate(const std::string& path, Recipe recipe) {
    // "props/crate" gives the name "crate". Without a slash, npos + 1 wraps round to 0 and the
    // whole path is taken.
    const auto made = std::make_shared<Template>(path.substr(path.rfind('/') + 1), std::move(recipe));
    Resources::Register<Template>(path, [made] { return made; });
}

}  // namespace spinwright
