#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace spinwright {

// Looks along its object's z axis, and draws only while it is running. A base camera draws its skybox
// and what it sees, then each camera of its stack draws over that with fresh depth. An overlay camera
// that is in no stack draws nothing.
class Camera : public Component {
public:
    enum class RenderType { Base, Overlay };

    // The first running base camera, or null.
    static Camera* Main();

    RenderType render_type = RenderType::Base;
    bool orthographic = false;
    // Vertical, in degrees.
    float field_of_view = 60;
    // Half the height that an orthographic camera sees.
    float orthographic_size = 5;
    float near_plane = 0.1f;
    float far_plane = 200;
    // Bit n stands for layer n. The canvas's layer is never drawn by a camera.
    std::uint32_t layer_mask = ~0u;

    // These three matter on a base camera only.
    Color background = kBlack;
    std::shared_ptr<Material> skybox;
    std::vector<Ref<Camera>> stack;

    // When set, the picture so far passes through this material, as its u_texture, after this camera
    // has drawn. Its shader includes screen.glsl as its vertex shader.
    std::shared_ptr<Material> after_render;
    // The size in pixels at which that happens; zero is the picture's own.
    glm::ivec2 after_render_size{0};

    bool Sees(int layer) const { return layer != kUiLayer && (layer_mask >> layer & 1); }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Viewpoint View() const;

    // Screen points are in the game's screen, viewport points run from 0 to 1, both from the bottom
    // left. Their z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of what is seen at a distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace spinwright
