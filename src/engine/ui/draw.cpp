/*
 * Turns the display list and the immediate elements into batches and draws them. Gather rebuilds
 * all batches from the list that Draw builds once, through one VertexBuilder that is cleared
 * before each mesh. Graphics fill the mesh in their own units; AddGraphic then moves the vertices
 * to screen points and applies press, dimming and group alpha. If the atlas is full afterwards,
 * Draw resets it and gathers again, so a graphic may populate its mesh up to three times in a
 * frame.
 */
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/ui/atlas.h"
#include "engine/ui/batches.h"
#include "engine/ui/display_list.h"
#include "engine/ui/immediate.h"
#include "engine/ui/shape.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui.h"

namespace spinwright::ui {
namespace {

// A fully pressed control shrinks by this share, drops by these screen pixels and darkens by this share.
constexpr float kSinkShrink = 0.05f;
constexpr float kSinkDrop = 3;
constexpr float kSinkShade = 0.14f;

Color Dimmed(Color color) {
    // Pure red has a grey of 0.3, blends to (0.475, 0.225, 0.225) and ends near (0.29, 0.14,
    // 0.15).
    const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return Lerp(color, {grey, grey, grey, color.a}, 0.75f) * Color{0.6f, 0.63f, 0.67f};
}

float PixelsPerScreenPoint() {
    return float(Screen::Viewport().width) / Screen::Size().x;
}

void AddGraphic(const Shown& shown, VertexBuilder& mesh, Batches& batches) {
    const Ambience& ambience = shown.ambience;
    const Mat4 to_screen = ambience.drawn * ambience.world_to_screen * shown.object->WorldMatrix();
    const float shrink = 1 - kSinkShrink * ambience.pressure;
    const glm::mat2 axes = glm::mat2(to_screen) * shrink;
    // Shrinks about the press centre: at full pressure an origin 100 to its right ends up 95 to
    // its right and 3 lower.
    const Vec2 origin =
        Lerp(ambience.press_center, Vec2(to_screen[3]), shrink) - Vec2(0, kSinkDrop * ambience.pressure);
    const float scale = ambience.root->Scale();
    // Holds while rotation, group scale and press leave the axes at the plain canvas scale;
    // otherwise the mesh gets no pixel origin.
    const bool upright =
        glm::length(axes[0] - Vec2(scale, 0)) + glm::length(axes[1] - Vec2(0, scale)) < 1e-3f;

    mesh.Clear();
    mesh.pixels_per_unit = scale * PixelsPerScreenPoint();
    mesh.pixel_origin = upright ? std::optional(origin * PixelsPerScreenPoint()) : std::nullopt;
    shown.graphic->OnPopulateMesh(mesh);

    const float light = 1 - kSinkShade * ambience.pressure;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = origin + axes * vertex.position;
        // Clamped before the group's alpha comes in: 1.5 under a group at 0.5 gives 0.5, not 0.75.
        vertex.color.a = Clamp01(vertex.color.a);
        vertex.color = (ambience.dimmed ? Dimmed(vertex.color) : vertex.color) *
                       Color{light, light, light, ambience.alpha};
    }
    // The clip is kept in screen points without the groups' scales, so it takes them on here, as
    // the vertices did.
    batches.Add(mesh, Transformed(ambience.clip, ambience.drawn), scale);
}

void AddImmediate(const Immediate::Element& element, VertexBuilder& mesh, Batches& batches) {
    mesh.Clear();
    mesh.pixels_per_unit = PixelsPerScreenPoint();
    mesh.pixel_origin = Vec2(0);
    PaintShape(mesh, element.box, ShapeStyle::Flat(element.background, 8));
    PaintText(mesh, LayOutText(ParseRichText(element.text), element.style, element.box.Size()), element.style,
              element.box);
    batches.Add(mesh, {Vec2(0), Screen::Size()}, 1);
}

void Gather(const std::vector<Shown>& list, Batches& batches) {
    VertexBuilder mesh;
    batches.Clear();
    for (const Shown& shown : list) {
        const Ambience& ambience = shown.ambience;
        if (ambience.alpha <= 0) continue;
        if (!shown.models.empty())
            batches.AddModel(shown.models, ambience.drawn * ambience.world_to_screen,
                             Transformed(ambience.clip, ambience.drawn), ambience.alpha);
        // A fully transparent graphic is skipped here, but its entry stays in the list and can
        // still catch the pointer.
        if (shown.graphic && shown.graphic->GetColor().a > 0)
            Guarded("a graphic", [&] { AddGraphic(shown, mesh, batches); });
    }
    for (const Immediate::Element& element : Immediate::Elements()) AddImmediate(element, mesh, batches);
}

}  // namespace

void Draw() {
    Atlas& atlas = PerRun<Atlas>();
    Batches& batches = PerRun<Batches>();
    const std::vector<Shown> list = BuildDisplayList();
    Gather(list, batches);
    // A full atlas first drops what earlier frames left in it, and grows only if this frame alone fills it.
    for (const bool grow : {false, true}) {
        if (!atlas.IsFull()) break;
        atlas.Reset(grow);
        Gather(list, batches);
    }
    batches.Draw();
}

}  // namespace spinwright::ui
