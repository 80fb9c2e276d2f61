/*
 * Collects widget triangles and models into batches, then draws the batches in order. `Add` puts
 * all vertices in one shared mesh but keeps the indices with their batch, and `Draw` joins these
 * so that each batch is one contiguous range. `Draw` appends to the mesh, so `Clear` has to come
 * before the next frame's pieces. Models are held by pointer and must live until `Draw`.
 */
#include "engine/ui/batches.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <numeric>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/atlas.h"

namespace spinwright::ui {
namespace {

// How far, in screen pixels, a model may stand before or behind its canvas.
constexpr float kDepth = 20000;
// Inside out, so that its union with any ordinary box is that box.
const Box2 kNowhere{Vec2(1e9f), Vec2(-1e9f)};

Box2 Union(const Box2& a, const Box2& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

void Scissor(const Box2& box) {
    const Screen::PixelArea area = Screen::Viewport();
    const Vec2 zoom = Vec2(area.width, area.height) / Screen::Size();
    // Rounds the edges rather than the size, so that neighbouring boxes still meet. At a zoom of
    // 1.2, a box from 4 to 7 covers pixels 5 to 8, and one that starts at 7 begins at 8.
    const glm::ivec2 min = glm::round(box.min * zoom), max = glm::round(box.max * zoom);
    glScissor(area.x + min.x, area.y + min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

void Batches::Clear() {
    batches_.clear();
    mesh_.Clear();
}

// Walks from the newest batch to the oldest, and each match replaces the last, so the earliest
// reachable one wins. The walk ends at the first batch that the box overlaps, since the piece must
// be drawn after it. A textured piece may still join that very batch, where its indices come
// later. The returned reference holds only until another batch is added.
Batches::Batch& Batches::BatchFor(const State& state, const Box2& box) {
    Batch* found = nullptr;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        const bool overlaps = std::ranges::any_of(
            batch->covered, [&](const Box2& other) { return !other.Intersection(box).IsEmpty(); });
        // Models in one batch share their depth, so they must lie apart.
        if (batch->state == state && (state.texture || !overlaps)) found = &*batch;
        if (overlaps) break;
    }
    Batch& batch = found ? *found : batches_.emplace_back(state);
    batch.covered.push_back(box);
    return batch;
}

void Batches::Add(const VertexBuilder& triangles, const Box2& clip, float canvas_scale) {
    Box2 box = kNowhere;
    for (const Vertex& vertex : triangles.vertices) box = Union(box, {vertex.position, vertex.position});
    box = box.Intersection(clip);
    if (box.IsEmpty()) return;

    const Atlas& atlas = PerRun<Atlas>();
    const Texture* texture = triangles.texture ? triangles.texture : &atlas.GetTexture();
    Batch& batch = BatchFor(
        {clip, texture, triangles.material ? triangles.material : material_.get(), canvas_scale}, box);
    const int first = static_cast<int>(mesh_.positions.size());
    for (const int index : triangles.indices) batch.indices.push_back(first + index);
    // Plain shapes take the uv of a solid white pixel, so they can share the atlas and a batch
    // with text.
    const bool plain = !triangles.texture && !triangles.uses_atlas && !triangles.material;
    // Maps screen points to -1 to 1: on a screen 750 wide, x = 375 becomes 0.
    const Vec2 to_clip = 2.0f / Screen::Size();
    for (const Vertex& vertex : triangles.vertices) {
        mesh_.positions.emplace_back(vertex.position * to_clip - 1.0f, 0);
        mesh_.uvs.push_back(plain ? atlas.WhiteUv() : vertex.uv);
        mesh_.colors.push_back(vertex.color);
    }
}

void Batches::AddModel(const std::vector<Drawable*>& drawables, const Mat4& world_to_screen, const Box2& clip,
                       float alpha) {
    Box2 box = kNowhere;
    for (Drawable* drawable : drawables) {
        const Mesh* mesh = drawable->Geometry({});
        if (!mesh || mesh->triangles.empty()) continue;
        const Bounds bounds = mesh->LocalBounds().Transformed(world_to_screen * drawable->GeometryToWorld());
        // The margin of two pixels on each side also widens the scissor that `Draw` makes from
        // these boxes.
        box = Union(box, {Vec2(bounds.min) - 2.0f, Vec2(bounds.max) + 2.0f});
    }
    box = box.Intersection(clip);
    if (box.IsEmpty()) return;
    const Mat4 projection = glm::orthoLH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -kDepth, kDepth);
    Batch& batch =
        BatchFor({.clip = clip, .view_projection = projection * world_to_screen, .alpha = alpha}, box);
    batch.models.insert(batch.models.end(), drawables.begin(), drawables.end());
}

void Batches::Draw() {
    for (const Batch& batch : batches_)
        mesh_.triangles.insert(mesh_.triangles.end(), batch.indices.begin(), batch.indices.end());
    mesh_.MarkChanged();
    glEnable(GL_SCISSOR_TEST);
    int first = 0;
    const Material* applied = nullptr;
    for (const Batch& batch : batches_) {
        const State& state = batch.state;
        const int count = static_cast<int>(batch.indices.size());
        if (!batch.models.empty()) {
            // A tight scissor keeps the clearing of depth cheap.
            Scissor(std::accumulate(batch.covered.begin(), batch.covered.end(), kNowhere, Union));
            render::DrawWidgetModels(batch.models, state.view_projection, state.alpha);
            // Drawing models changes the GL state, so the next widget batch has to apply its
            // material again.
            applied = nullptr;
        } else if (state.material == applied || state.material->Apply()) {
            applied = state.material;
            applied->shader->Set("u_canvas_size", Screen::Size() / state.canvas_scale);
            // Widgets are layered by batch order alone.
            glDisable(GL_DEPTH_TEST);
            state.texture->Bind();
            Scissor(state.clip);
            mesh_.Draw(first, count);
        }
        // Moves on even when the material could not be applied, or later batches would draw the
        // wrong triangles. A model batch has no indices and adds 0.
        first += count;
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace spinwright::ui
