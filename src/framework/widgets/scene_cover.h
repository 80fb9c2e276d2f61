#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace spinwright {

// For an opaque screen: spares the drawing of the scene while its object hides it.
class SceneCover final : public Component {
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Camera>> switched_off_;
};

}  // namespace spinwright
