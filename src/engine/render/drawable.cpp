/*
 * Lists a drawable while it is enabled, and places its geometry by its object's matrix unless a
 * subclass overrides that.
 */
#include "engine/render/drawable.h"

#include "engine/scene/instances.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

Mat4 Drawable::GeometryToWorld() const {
    return Object().WorldMatrix();
}

void Drawable::OnEnable() {
    Instances<Drawable>::Add(*this);
}

void Drawable::OnDisable() {
    Instances<Drawable>::Remove(*this);
}

}  // namespace spinwright
