#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/lighting.h"

namespace spinwright::render {

// What is seen from one viewpoint, culled and put in drawing order.
class Pass {
public:
    Pass(const Viewpoint& viewpoint, LightRig light, float opacity = 1);

    // Both leave out what lies outside the view.
    void Add(Drawable& drawable);
    void Add(const Mesh& mesh, const Material& material, const Mat4& to_world,
             const Texture* texture = nullptr);
    bool IsEmpty() const { return items_.empty(); }

    // The sky, if any, fills what the opaque things leave free.
    void Draw(const Material* sky = nullptr);

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        const Texture* texture;
        Mat4 to_world;
        float distance;
    };

    bool Apply(const Material& material);
    void DrawItem(const Item& item);
    void SendView(const Shader& shader) const;
    void SendLight(const Shader& shader) const;

    Viewpoint viewpoint_;
    LightRig light_;
    float opacity_;
    std::vector<Item> items_;
    // The shaders that already hold this pass's view and light.
    std::vector<const Shader*> informed_;
};

}  // namespace spinwright::render
