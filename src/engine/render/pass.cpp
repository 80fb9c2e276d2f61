/*
 * Collects what one viewpoint sees, sorts it and draws it under one set of lights. Add culls a
 * mesh against the view and stores pointers, so meshes and materials must stay alive and unchanged
 * until Draw. Draw sorts by queue and distance, draws up to the first item that writes no depth,
 * then the sky, then the rest. A shader receives the view and the light when the pass first
 * applies it.
 */
#include "engine/render/pass.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/frame_target.h"
#include "engine/render/lookup_textures.h"

namespace spinwright::render {
namespace {

// Shaders take a gamma of 2, which costs them one square root.
Vec3 Linear(Color color, float strength = 1) {
    const Vec3 rgb(color.AsVec4());
    return rgb * rgb * strength;
}

// Each sum or difference of rows is one plane of the view, in the mesh's own space. The box is out
// when its centre lies farther behind a plane than the box reaches: with a reach of 1, a centre at
// -1.5 is out and one at -0.5 stays. Near a corner of the view, an unseen box may be kept.
bool IsOutside(const Bounds& bounds, const Mat4& to_clip) {
    const Mat4 rows = glm::transpose(to_clip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() * 0.5f);
            if (glm::dot(plane, Vec4(bounds.Center(), 1)) < -reach) return true;
        }
    }
    return false;
}

}  // namespace

Pass::Pass(const Viewpoint& viewpoint, LightRig light, float opacity)
    : viewpoint_(viewpoint), light_(std::move(light)), opacity_(opacity) {}

void Pass::Add(Drawable& drawable) {
    const Mesh* mesh = drawable.material ? drawable.Geometry(viewpoint_) : nullptr;
    if (mesh) Add(*mesh, *drawable.material, drawable.GeometryToWorld(), drawable.OwnTexture());
}

void Pass::Add(const Mesh& mesh, const Material& material, const Mat4& to_world, const Texture* texture) {
    if (mesh.triangles.empty() || IsOutside(mesh.LocalBounds(), viewpoint_.view_projection * to_world))
        return;
    const Vec3 center = TransformPoint(to_world, mesh.LocalBounds().Center());
    items_.push_back(
        {&mesh, &material, texture, to_world, glm::dot(center - viewpoint_.position, viewpoint_.forward)});
}

void Pass::Draw(const Material* sky) {
    // Opaque things go near to far, so that what they hide is never shaded.
    std::ranges::stable_sort(items_, {}, [](const Item& item) {
        const int queue = item.material->queue;
        // Negating the distance turns the order round to far to near, so that blended things are
        // laid over those behind them.
        return std::pair(queue, queue < Material::kTransparentQueue ? item.distance : -item.distance);
    });
    const auto blended =
        std::ranges::find_if(items_, [](const Item& item) { return !item.material->depth_write; });
    glDepthFunc(GL_LEQUAL);
    for (const Item& item : std::span(items_.begin(), blended)) DrawItem(item);
    if (sky && Apply(*sky)) {
        glDisable(GL_CULL_FACE);
        DrawScreenTriangle();
    }
    for (const Item& item : std::span(blended, items_.end())) DrawItem(item);
}

void Pass::DrawItem(const Item& item) {
    if (!Apply(*item.material)) return;
    // Replaces the texture that Apply has just bound, so it must come after.
    if (item.texture) item.texture->Bind();
    item.material->shader->Set("u_model", item.to_world);
    // A mirroring transform makes clockwise triangles look anticlockwise, so the front side is
    // swapped with it.
    glFrontFace(glm::determinant(glm::mat3(item.to_world)) < 0 ? GL_CCW : GL_CW);
    item.mesh->Draw();
}

bool Pass::Apply(const Material& material) {
    if (!material.Apply(opacity_)) return false;
    const Shader& shader = *material.shader;
    // Uniforms stay with a shader program until they are set again, so once per pass is enough.
    // They go to the program in use, hence after the material's Apply.
    if (std::ranges::count(informed_, &shader) == 0) {
        informed_.push_back(&shader);
        SendView(shader);
        SendLight(shader);
        PerRun<LookupTextures>().BindFor(shader);
    }
    return true;
}

void Pass::SendView(const Shader& shader) const {
    const Mat4& matrix = viewpoint_.view_projection;
    // A bottom row without x, y or z parts gives all points the same w, so nothing shrinks with
    // distance.
    const bool parallel = Vec3(glm::transpose(matrix)[3]) == Vec3(0);
    shader.Set("u_view_projection", matrix);
    // The eye of a parallel projection is infinitely far behind.
    shader.Set("u_eye", parallel ? Vec4(-viewpoint_.forward, 0) : Vec4(viewpoint_.position, 1));
    shader.Set("u_view_right", viewpoint_.right);
    shader.Set("u_view_up", viewpoint_.up);
    shader.Set("u_aspect", Screen::Size().x / Screen::Size().y);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    shader.Set("u_viewport", Vec4(viewport[0], viewport[1], viewport[2], viewport[3]));
    // Wrapped, so that a float still resolves a frame after days of play.
    shader.Set("u_time", static_cast<float>(std::fmod(GameTime::Now(), 3600)));
}

void Pass::SendLight(const Shader& shader) const {
    shader.Set("u_key_from", Normalized(light_.key.from));
    shader.Set("u_key", Linear(light_.key.color, light_.key.strength));
    shader.Set("u_rim_from", Normalized(light_.rim.from));
    shader.Set("u_rim", Linear(light_.rim.color, light_.rim.strength));
    shader.Set("u_sky", Linear(light_.sky));
    shader.Set("u_ground", Linear(light_.ground));
    shader.Set("u_fog", light_.fog);
    // Start and inverse length: fog from 10 to 30 gives 10 and 0.05. The floor avoids dividing by
    // zero when both ends meet.
    shader.Set("u_fog_span", Vec2(light_.fog_start, 1 / std::max(light_.fog_end - light_.fog_start, 0.01f)));
    std::array<Vec4, LightRig::kMostLamps> places{}, colors{};
    // Lamps beyond the size of the arrays are left out, and unused slots stay black.
    for (std::size_t i = 0; i < std::min(places.size(), light_.lamps.size()); ++i) {
        const Lamp& lamp = light_.lamps[i];
        places[i] = Vec4(lamp.position, 1 / (lamp.range * lamp.range));
        colors[i] = Vec4(Linear(lamp.color, lamp.strength), 0);
    }
    shader.Set("u_lamp_places", places);
    shader.Set("u_lamp_colors", colors);
}

}  // namespace spinwright::render
