/*
 * Answers questions about the widgets on the screen: which object lies under a point, where a
 * widget shows and which texts can be read. The hit test and the list of texts walk a display list
 * built anew for each call, while VisibleBox climbs from one widget through its parents.
 */
#include <ranges>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/instances.h"
#include "engine/ui/display_list.h"
#include "engine/ui/immediate.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text_3d.h"
#include "engine/ui/ui.h"

namespace spinwright::ui {
namespace {

bool IsHit(const Shown& shown, Vec2 screen_point) {
    if (!shown.catches_pointer || !shown.ambience.clip.Contains(screen_point)) return false;
    const SceneObject& object = *shown.object;
    Rect& rect = object.Require<Rect>();
    const Control* control = Running<Control>(object);
    const Vec2 reach = control ? control->reach : Vec2(0);
    const Box2 box{rect.Box().min - reach, rect.Box().max + reach};
    // The upright box on the screen is only a first test. A square of side 100 turned by 45
    // degrees has such a box about 141 wide, whose corners miss the square, so the point is also
    // tested in the widget's own space.
    const Box2 around = Transformed(box, shown.ambience.world_to_screen * object.WorldMatrix());
    if (!around.Contains(screen_point) || !box.Contains(rect.FromScreen(screen_point))) return false;
    HitFilter* filter = Running<HitFilter>(object);
    return !filter || filter->IsRaycastLocationValid(screen_point);
}

}  // namespace

void Start() {
    PerRun<Fonts>();
}

void LayOutCanvases() {
    for (Canvas* root : RootCanvases()) {
        root->FitToScreen();
        Guarded("the layout", [&] { LayOut(root->Object()); });
    }
}

SceneObject* HitTest(Vec2 screen_point) {
    const std::vector<Shown> list = BuildDisplayList();
    // Where widgets overlap, the one listed last takes the point.
    for (const Shown& shown : list | std::views::reverse) {
        if (IsHit(shown, screen_point)) return shown.object;
    }
    return nullptr;
}

SceneObject* PressTarget(Vec2 screen_point) {
    return NearestWith<PointerHandler>(HitTest(screen_point));
}

bool IsPointerOverWidget() {
    return HitTest(Input::GetPointer().position) != nullptr;
}

std::optional<Box2> VisibleBox(SceneObject& widget) {
    Rect* rect = widget.Get<Rect>();
    // Get, unlike Rect::Of, does not add a rectangle to a widget that has none.
    if (!rect || !widget.IsActiveInTree() || !Canvas::RootOf(widget)) return std::nullopt;
    Box2 box = rect->ScreenBox().Intersection({Vec2(0), Screen::Size()});
    for (const SceneObject* object = &widget; object; object = object->Parent()) {
        const auto* canvas = object->Get<Canvas>();
        const auto* group = Running<CanvasGroup>(*object);
        if ((canvas && !canvas->IsEnabled()) || (group && group->alpha <= 0)) return std::nullopt;
        // The walk starts at the widget, so its own mask counts too. On a screen 800 wide, a box
        // from 700 to 900 starts as 700 to 800, and a mask from 0 to 750 leaves 700 to 750.
        if (const auto* mask = Running<Mask>(*object)) box = box.Intersection(mask->GetRect().ScreenBox());
    }
    return box.IsEmpty() ? std::nullopt : std::optional(box);
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const Text3D* text : Instances<Text3D>::All()) texts.push_back({&text->Object(), text->PlainText()});
    for (const Shown& shown : BuildDisplayList()) {
        const auto* text = dynamic_cast<const Text*>(shown.graphic);
        if (!text || text->GetColor().a * shown.ambience.alpha <= 0) continue;
        const Box2 box = text->GetRect().ScreenBox().Intersection(shown.ambience.clip);
        if (!box.IsEmpty()) texts.push_back({shown.object, text->PlainText(), box});
    }
    for (const Immediate::Element& element : Immediate::Elements()) {
        texts.push_back({nullptr, PlainTextOf(ParseRichText(element.text)), element.box});
    }
    std::erase_if(texts, [](const VisibleText& visible) { return visible.text.empty(); });
    return texts;
}

void ScrollIntoView(SceneObject& widget) {
    Rect* rect = widget.Get<Rect>();
    // Goes from the innermost list outwards. Reveal reads the screen boxes afresh, so an outer
    // list works with the place that the inner one has just given the widget.
    for (const SceneObject* object = widget.Parent(); rect && object; object = object->Parent()) {
        auto* scroll = Running<ScrollView>(*object);
        if (scroll && widget.IsInside(scroll->Content().Object())) scroll->Reveal(*rect);
    }
}

}  // namespace spinwright::ui
