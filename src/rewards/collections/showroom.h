#pragma once

#include "art/models/model.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"

// The lit display that the collection and the catalogue are seen against.
namespace spinwright {

struct ShowroomOptions {
    const char* camera_name;
    // How far to the left of the screen's middle the pedestal stands.
    float aside = 0;
    // What stands and hangs at the back wall, from its foot. About 6 by 5 of the wall is seen.
    art::Model furniture;
};

// Adds a room with a pedestal, whose top is the origin, and returns its camera. The camera has the child
// "PreViewPos", for the caller to place.
Camera& AddShowroom(SceneObject& scene, const ShowroomOptions& options);

// "PreViewPos" under the stacked camera of that name.
SceneObject& PreviewPoint(const char* camera_name);

// Adds a leaning, slowly turning copy of a part.
SceneObject& AddDisplayPart(SceneObject& point, const Template& part, std::string name, Vec3 position);
// The same for the part that ShowDesignOn shapes; it is hidden until then.
SceneObject& AddDesignPart(SceneObject& point, std::string name, Vec3 position);
// With no part it logs that and shows nothing.
void ShowDesignOn(const Ref<SceneObject>& part, const std::string& comJson);

}  // namespace spinwright
