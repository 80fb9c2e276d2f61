#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace spinwright {

// Keeps the bench's camera the same distance above the bottom of the screen, where the carving panel sits:
// a taller screen shows more of the wall above the lathe, rather than an empty band of table below it.
class BenchCamera : public Component {
public:
    BenchCamera(Vec3 eye, float field_of_view) : eye_(eye), field_of_view_(field_of_view) {}

    // Runs every frame; call it to measure the view of a camera that is switched off.
    void Fit();

private:
    void OnFirstFrame() override { Fit(); }
    void OnFrame() override { Fit(); }

    // Where the camera stands, and its view, on a screen of the reference shape.
    Vec3 eye_;
    float field_of_view_;
};

}  // namespace spinwright
