/*
 * Turns a name into objects of the world, and an object into a point on the screen where a press
 * lands on it. Each search walks the active objects afresh, so nothing is kept between calls. A
 * press point is found by trial: sample points go through the hit tests until one reaches the
 * target. Widgets are sampled within their visible box, all other objects through the camera and
 * their colliders.
 */
#include "drive/finder.h"

#include <fmt/ranges.h>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_3d.h"
#include "engine/ui/ui.h"
#include "framework/views/view_base.h"

namespace spinwright::Finder {
namespace {

// The name has to match to its end: "Shop" finds "Shop" and "Shop(Clone)", but not "ShopView".
bool IsNamed(const SceneObject& object, std::string_view name) {
    const std::string_view own = object.Name();
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

bool IsLabelled(const SceneObject& object, std::string_view label) {
    if (const auto* text = object.Get<ui::Text>()) return text->PlainText() == label;
    const auto* sign = object.Get<ui::Text3D>();
    return sign && sign->PlainText() == label;
}

// Whether the objects above bear the names of the path, in order.
bool IsUnder(const SceneObject& object, std::string_view path) {
    // Climbs from the parent and strikes off the last step of the path when an ancestor bears it,
    // passing over the others. With "ShopView/Panel", meeting a Panel leaves "ShopView" to be
    // found further up. Without a slash, npos + 1 wraps to 0, so the whole path is the step.
    for (const SceneObject* above = object.Parent(); above && !path.empty(); above = above->Parent()) {
        const auto slash = path.rfind('/');
        if (IsNamed(*above, path.substr(slash + 1))) path = path.substr(0, slash == path.npos ? 0 : slash);
    }
    return path.empty();
}

// Points of the unit cube, the middle first.
std::vector<Vec3> Samples(bool flat) {
    std::vector<Vec3> samples;
    for (const float z : {0.5f, 0.2f, 0.8f}) {
        for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) samples.emplace_back(x, y, z);
        }
        // Flat stops after the plane z = 0.5, with 25 points; otherwise there are 75.
        if (flat) break;
    }
    return samples;
}

std::optional<Vec2> WidgetPoint(SceneObject& target) {
    const auto box = ui::VisibleBox(target);
    if (!box) return std::nullopt;
    for (const Vec3& sample : Samples(true)) {
        // A box from (100, 200) with size (200, 100) is tried first at (200, 250), then at (160,
        // 250).
        const Vec2 point = box->min + box->Size() * Vec2(sample);
        const SceneObject* hit = ui::HitTest(point);
        if (!hit) continue;
        const SceneObject* handler = ui::PressTarget(point);
        // The hit may be a part of the target, or the target may be a label inside the button that
        // takes the press. When nothing handles the press, the object hit takes the handler's
        // place.
        if (hit->IsInside(target) || target.IsInside(handler ? *handler : *hit)) return point;
    }
    return std::nullopt;
}

// The camera that draws the scene's last word.
Camera* TopCamera() {
    // Each running camera in the stack replaces the one before, so the last one wins. Null when
    // there is no main camera.
    Camera* top = Camera::Main();
    for (const auto& camera : top ? top->stack : std::vector<Ref<Camera>>()) {
        if (camera && camera->IsRunning()) top = camera.Get();
    }
    return top;
}

std::optional<Vec2> ModelPoint(SceneObject& target) {
    const Camera* camera = TopCamera();
    auto colliders = target.GetAllInTree<Collider>();
    // A sign stands for the model that it hangs on.
    if (colliders.empty()) colliders = {target.GetInParents<Collider>()};
    for (Collider* collider : colliders) {
        if (!camera || !collider) continue;
        const Bounds bounds = collider->WorldBounds();
        for (const Vec3& sample : Samples(false)) {
            const Vec2 point(camera->WorldToScreen(bounds.min + bounds.Size() * sample));
            // Points off the screen are passed over, and so are those where a widget lies in front
            // of the model.
            if (!Box2{Vec2(0), Screen::Size()}.Contains(point) || ui::HitTest(point)) continue;
            // The bounds are a box around the collider, so a sample can miss its shape or lie
            // behind another model. The ray has to meet this very collider first.
            const auto hit = Physics::Raycast(camera->ScreenPointToRay(point));
            if (hit && hit->collider == collider) return point;
        }
    }
    return std::nullopt;
}

bool IsWidget(const SceneObject& object) {
    return object.Get<ui::Rect>() && ui::Canvas::RootOf(object);
}

}  // namespace

std::vector<SceneObject*> Matches(const std::string& name) {
    const auto slash = name.rfind('/');
    const std::string last = name.substr(slash + 1);
    const std::string path = name.substr(0, slash == name.npos ? 0 : slash);
    std::vector<SceneObject*> named, labelled;
    World::Get().ForEachActive([&](SceneObject& object) {
        // An object enters one list at most, by name before label. The last test takes the name
        // whole, for a label with a slash of its own: "1/3" is otherwise sought as "3" under "1".
        if (IsNamed(object, last) && IsUnder(object, path)) {
            named.push_back(&object);
        } else if ((IsLabelled(object, last) && IsUnder(object, path)) || IsLabelled(object, name)) {
            labelled.push_back(&object);
        }
    });
    named.insert(named.end(), labelled.begin(), labelled.end());
    return named;
}

std::optional<Vec2> PressPoint(SceneObject& target) {
    return IsWidget(target) ? WidgetPoint(target) : ModelPoint(target);
}

bool IsVisible(const std::string& name) {
    // An active model counts at once; a widget also needs a visible box.
    const auto shows = [](SceneObject* object) { return !IsWidget(*object) || ui::VisibleBox(*object); };
    const auto contains = [&](const std::string& text) { return text.find(name) != text.npos; };
    return std::ranges::any_of(Matches(name), shows) || std::ranges::any_of(Texts(), contains);
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    World::Get().ForEachActive([&](SceneObject& object) {
        const auto* sign = object.Get<ui::Text3D>();
        if (sign && sign->IsRunning() && !sign->GetText().empty()) texts.push_back(sign->PlainText());
    });
    for (const ui::VisibleText& visible : ui::VisibleTexts()) texts.push_back(visible.text);
    return texts;
}

std::string DescribeScreen() {
    std::vector<std::string> views;
    World::Get().ForEachActive([&](SceneObject& object) {
        if (object.Get<ViewClass>()) views.push_back(object.Name());
    });
    // fmt::join only refers to its range. The temporary list from Texts() lives until the end of
    // the full expression, by which time it has been formatted.
    return fmt::format("scene: {}\nviews: {}\ntexts: {}", Scenes::Current(), fmt::join(views, ", "),
                       fmt::join(Texts(), " | "));
}

}  // namespace spinwright::Finder
