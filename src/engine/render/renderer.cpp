/*
 * Runs a frame on the GPU: BeginFrame binds and clears the target, DrawCameras draws the base
 * cameras with their overlays, models among the widgets go on top, and EndFrame presents the
 * result. One per-run Frame holds the target and the counters that these calls share. A camera's
 * drawing is gathered in a Pass, whose meshes report back through CountDraw, which flushes the
 * queued commands now and then on a software renderer.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <optional>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/frame_target.h"
#include "engine/render/pass.h"
#include "engine/scene/instances.h"

namespace spinwright::render {
namespace {

// About a fifth of a furnished scene: enough to keep the raster threads busy, few enough that handing
// over costs little.
constexpr int kTrianglesPerHandOver = 6000;

struct Frame {
    FrameTarget target;
    std::shared_ptr<Material> line_material = Material::Unlit();
    int draw_calls = 0;
    // True from BeginFrame until the first camera draws, which spares that camera a second clear.
    bool depth_is_clear = false;
    std::optional<bool> hands_over;
    int triangles_kept = 0;
};

void HandOver(Frame& frame) {
    frame.triangles_kept = 0;
    if (frame.hands_over.value_or(false)) glFlush();
}

void ClearDepth() {
    // glClear obeys the depth mask, which blended materials leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void PaintBackground(Color color) {
    // The frame starts out black.
    if (color == kBlack) return;
    // glClear ignores the viewport, so the scissor has to confine it.
    const Screen::PixelArea area = Screen::Viewport();
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void RestoreFlatState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Returns false when the camera had nothing to draw and left the sky to the next one.
bool DrawCamera(const Camera& camera, const Material* sky, bool is_last) {
    Frame& frame = PerRun<Frame>();
    const Viewpoint viewpoint = camera.View();
    const LightRig light = Lighting::At(viewpoint.position);
    Pass pass(viewpoint, light);
    for (Drawable* drawable : Instances<Drawable>::All()) {
        if (camera.Sees(drawable->Object().Layer())) pass.Add(*drawable);
    }
    // The pass keeps a pointer to these lines, so they have to live until it has drawn.
    const Mesh lines = DebugLineGeometry(viewpoint);
    if (camera.Sees(0)) pass.Add(lines, *frame.line_material, Mat4(1));
    if (pass.IsEmpty() && !camera.after_render && !(sky && is_last)) return false;

    // A later camera starts with empty depth, so it draws over the earlier ones whatever the
    // distances.
    if (!std::exchange(frame.depth_is_clear, false)) ClearDepth();
    // The upper edge of the view in degrees above level: looking level with a field of view of 60
    // gives 90 - 90 + 30 = 30, so a skyline of 40 leaves the sky undrawn.
    const float highest_view = 90 - AngleBetween(viewpoint.forward, kUp) + camera.field_of_view / 2;
    pass.Draw(highest_view > light.skyline ? sky : nullptr);
    if (camera.after_render) frame.target.Filter(*camera.after_render, camera.after_render_size);
    return true;
}

void DrawStack(const Camera& base) {
    std::vector<const Camera*> cameras{&base};
    for (const Ref<Camera>& overlay : base.stack) {
        if (overlay && overlay->IsRunning()) cameras.push_back(overlay.Get());
    }
    const Material* sky = base.skybox.get();
    if (!sky) PaintBackground(base.background);
    // The sky waits for the first camera that sees something, so that only its visible part is shaded.
    for (const Camera* camera : cameras) {
        if (DrawCamera(*camera, sky, camera == cameras.back())) sky = nullptr;
    }
}

}  // namespace

void BeginFrame() {
    Frame& frame = PerRun<Frame>();
    frame.draw_calls = 0;
    // A tiled GPU would store and load its tiles at every hand-over.
    if (!frame.hands_over) frame.hands_over = IsSoftwareRenderer(RendererName());
    frame.target.Bind();
    // A scissor or a depth mask left over from earlier drawing would limit the clear below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    frame.depth_is_clear = true;
}

void DrawCameras() {
    for (const Camera* camera : Instances<Camera>::All()) {
        // An overlay camera is drawn through the stack of a base camera, not on its own.
        if (camera->render_type == Camera::RenderType::Base) DrawStack(*camera);
    }
    Frame& frame = PerRun<Frame>();
    frame.target.SmoothScene();
    // The scene is drawn while the widgets are gathered.
    HandOver(frame);
    RestoreFlatState();
}

void EndFrame() {
    PerRun<Frame>().target.Present();
}

void DrawWidgetModels(std::span<Drawable* const> drawables, const Mat4& view_projection, float opacity) {
    Pass pass({.view_projection = view_projection}, LightRig{}, opacity);
    for (Drawable* drawable : drawables) {
        if (drawable->IsRunning()) pass.Add(*drawable);
    }
    if (!pass.IsEmpty()) {
        // Models hide one another but are not tested against the scene's depth, so they lie over
        // it.
        ClearDepth();
        pass.Draw();
        PerRun<Frame>().target.SmoothModels();
    }
    RestoreFlatState();
}

void ReadyFirstUses() {
    PerRun<Frame>().target.ReadyCopies();
}

void SetEdgeSmoothing(EdgeSmoothing smoothing) {
    PerRun<Frame>().target.SetEdgeSmoothing(smoothing);
}

int DrawCallCount() {
    return PerRun<Frame>().draw_calls;
}

void CountDraw(int triangles) {
    Frame& frame = PerRun<Frame>();
    ++frame.draw_calls;
    frame.triangles_kept += triangles;
    // Checked after a draw, so a draw is never split: three of 2500 triangles reach 7500, hand
    // over and start again from 0.
    if (frame.triangles_kept >= kTrianglesPerHandOver) HandOver(frame);
}

}  // namespace spinwright::render
