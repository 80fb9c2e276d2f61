#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/vertex_builder.h"

namespace spinwright::ui {

// Gathers a frame's widgets into few draw calls. A piece joins the earliest batch like it that it can reach
// without passing anything it overlaps, so the cells of a list cost one batch for each layer.
class Batches {
public:
    void Clear();
    // The vertices are screen points, and so are the boxes.
    void Add(const VertexBuilder& triangles, const Box2& clip, float canvas_scale);
    void AddModel(const std::vector<Drawable*>& drawables, const Mat4& world_to_screen, const Box2& clip,
                  float alpha);
    void Draw();

private:
    // What the pieces of a batch have in common. Models have no texture.
    struct State {
        Box2 clip;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        float canvas_scale = 0;
        Mat4 view_projection{1};
        float alpha = 1;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        std::vector<Box2> covered;
        std::vector<int> indices;
        std::vector<Drawable*> models;
    };

    Batch& BatchFor(const State& state, const Box2& box);

    std::vector<Batch> batches_;
    Mesh mesh_;
    std::shared_ptr<Material> material_ = Material::Create("widget", Blend::Alpha);
};

}  // namespace spinwright::ui
