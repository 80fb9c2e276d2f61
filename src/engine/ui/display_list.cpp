/*
 * Walks the object tree under each topmost canvas and flattens it into a list of what to draw and
 * what can catch the pointer. Visit goes depth first and hands each child its own copy of the
 * Ambience, into which Inherit has folded the object's canvas, group and control. An object
 * without a Rect ends the walk and becomes one model entry. The walk also sets the culled flags of
 * the graphics it meets, so building the list changes the scene's state.
 */
#include "engine/ui/display_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/drawable.h"
#include "engine/scene/instances.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace spinwright::ui {
namespace {

// How far, in screen pixels, a cell's shadow or badge may stick out of it.
constexpr float kOverhang = 24;

// The layer is tested object by object, so a child on the interface layer is found even below a
// parent on another one. An inactive object hides its whole subtree.
void CollectDrawables(const SceneObject& object, std::vector<Drawable*>& found) {
    if (!object.IsActive()) return;
    if (Drawable* drawable = object.Layer() == kUiLayer ? Running<Drawable>(object) : nullptr)
        found.push_back(drawable);
    for (const SceneObject* child : object.Children()) CollectDrawables(*child, found);
}

void MarkCulled(const SceneObject& object) {
    Graphic* graphic = object.Get<Graphic>();
    // Below a graphic that is already culled, everything is.
    if (graphic && graphic->IsCulled()) return;
    if (graphic) graphic->SetCulled(true);
    for (const SceneObject* child : object.Children()) MarkCulled(*child);
}

// False when a disabled canvas hides the object.
bool Inherit(const SceneObject& object, const Box2& screen_box, Ambience& ambience) {
    if (const Canvas* canvas = object.Get<Canvas>()) {
        if (!canvas->IsEnabled()) return false;
        ambience.order = canvas->SortingOrder().value_or(ambience.order);
    }
    if (const auto* group = Running<CanvasGroup>(object)) {
        ambience.alpha *= Clamp01(group->alpha);
        ambience.blocks_pointer &= group->blocks_pointer;
        if (group->scale != 1) {
            // Scales about the centre: under a group of scale 0.5 centred at x = 200, a point at x
            // = 300 is drawn at x = 250.
            const Vec3 center(screen_box.Center(), 0);
            ambience.drawn =
                glm::scale(glm::translate(ambience.drawn, center), Vec3(group->scale, group->scale, 1));
            ambience.drawn = glm::translate(ambience.drawn, -center);
        }
    }
    if (const auto* control = Running<Control>(object)) {
        ambience.dimmed |= control->dims && !control->IsInteractable();
        if (control->sinks && control->Pressure() > 0) {
            // The innermost pressed control that sinks wins, as the walk runs downwards and
            // overwrites what came from above.
            ambience.pressure = control->Pressure();
            ambience.press_center = Vec2(TransformPoint(ambience.drawn, Vec3(screen_box.Center(), 0)));
        }
    }
    return true;
}

void Visit(SceneObject& object, Ambience ambience, const Box2& parent, bool is_cell,
           std::vector<Shown>& list) {
    if (!object.IsActive()) return;
    const Rect* rect = object.Get<Rect>();
    if (!rect) {
        Shown model{&object, ambience};
        CollectDrawables(object, model.models);
        if (!model.models.empty()) list.push_back(std::move(model));
        return;
    }
    const Box2 box = rect->BoxIn(parent);
    const Box2 screen_box = Transformed(box, ambience.world_to_screen * object.WorldMatrix());
    // A clip that starts at x = 100 still admits a box that ends at x = 80, since the overhang
    // takes it to 104.
    const bool outside =
        Box2{screen_box.min - kOverhang, screen_box.max + kOverhang}.Intersection(ambience.clip).IsEmpty();
    // A layout's cell is dropped with its whole subtree. Elsewhere the walk goes on, because a
    // child may lie outside its parent's rectangle.
    if (outside && is_cell) return MarkCulled(object);
    if (!Inherit(object, screen_box, ambience)) return;

    Graphic* graphic = Running<Graphic>(object);
    if (graphic) graphic->SetCulled(outside);
    const bool catches =
        ambience.blocks_pointer && ((graphic && graphic->IsHitTarget()) || Running<PointerHandler>(object) ||
                                    Running<DragHandler>(object));
    if (!outside && (graphic || catches)) list.push_back({&object, ambience, graphic, catches});

    if (object.Children().empty()) return;
    // Set after the object itself was listed, so a mask cuts its children but not its own graphic.
    if (Running<Mask>(object)) ambience.clip = ambience.clip.Intersection(screen_box);
    const bool holds_cells = Running<Layout>(object);
    for (SceneObject* child : object.Children()) Visit(*child, ambience, box, holds_cells, list);
}

}  // namespace

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots = Instances<Canvas>::All();
    // Nested canvases are reached through their root; starting from them too would list their
    // contents twice.
    std::erase_if(roots, [](const Canvas* canvas) { return Canvas::RootOf(canvas->Object()) != canvas; });
    return roots;
}

std::vector<Shown> BuildDisplayList() {
    std::vector<Shown> list;
    for (const Canvas* root : RootCanvases()) {
        const Ambience ambience{
            .root = root, .world_to_screen = root->WorldToScreen(), .clip = {Vec2(0), Screen::Size()}};
        Visit(root->Object(), ambience, {}, false, list);
    }
    // Stable, so within one order the walk's sequence holds: parents below their children, earlier
    // siblings below later ones.
    std::ranges::stable_sort(list, {}, [](const Shown& shown) { return shown.ambience.order; });
    return list;
}

}  // namespace spinwright::ui
