/*
 * Builds the containers of a screen, from bare groups to whole popups, and the templates that
 * screens are registered as. A container starts as a child whose place is resolved at once, then
 * gets its shape or layout, and only then runs the caller's content, so what the content adds lies
 * over the container's own parts. Builders are light handles on a scene object: copying one or
 * making one from a component leads back to the same object.
 */
#include "art/kit/builder.h"
#include "engine/scene/template.h"

namespace spinwright::ui {
namespace {

// A popup's body loses this height and one margin from the panel's height, and two margins from
// its width. A panel of 640 x 720 leaves a body of 576 x 584. The sizes told to callers in
// builder.h follow from these two numbers.
constexpr float kPopupTitleHeight = 104;
constexpr float kPopupMargin = 32;

void AddStack(const Builder& stack, Axis axis, const Place& place, const StackOptions& options) {
    const int along = axis == Axis::Horizontal ? 0 : 1;
    auto& layout = stack.Add<StackLayout>(axis);
    layout.spacing = options.gap;
    layout.align = options.align;
    layout.align_across = options.align_across;
    layout.share_length = options.share;
    layout.stretch_across = options.stretch;
    // A direction in which the place gives no size is taken from the children. For a row, along is
    // 0, the width, and 1 - along is the height; for a column they change places.
    layout.fit_content = place.IsNatural(along);
    layout.fit_across = place.IsNatural(1 - along);
}

// A title between two brass flourishes.
Text& AddTitle(const Builder& parent, std::string title, const Place& place, const TextStyle& style) {
    const Builder row = parent.Row("TitleRow", place, {.gap = 22});
    row.Icon("Flourish", "flourish", Sized(72, 18));
    Text& label = row.Label("Title", std::move(title), Center, style);
    // The negative x scale mirrors the second flourish, so that the pair is symmetrical about the
    // title.
    row.Icon("Flourish", "flourish", Sized(72, 18)).Object().SetLocalScale({-1, 1, 1});
    return label;
}

}  // namespace

// The natural size is handed to the place as it resolves; containers pass none and so resolve with
// 0.
Builder Builder::Child(std::string name, const Place& place, Vec2 natural_size) const {
    const Builder child(object_->AddChild(std::move(name)));
    child.GetRect().SetAnchoring(place.Resolve(natural_size));
    return child;
}

// Content takes a Builder it may change, so it gets a copy that points to the same object. An
// empty content is skipped.
Builder Builder::Filled(const Content& content) const {
    Builder inside = *this;
    if (content) content(inside);
    return inside;
}

Builder Builder::Hidden() const {
    object_->SetActive(false);
    return *this;
}

Builder Builder::Group(std::string name, const Place& place, const Content& content) const {
    return Child(std::move(name), place).Filled(content);
}

Builder Builder::Panel(std::string name, const Place& place, const Content& content) const {
    return Builder(Child(std::move(name), place).Add<Shape>(theme::kPanelShape)).Filled(content);
}

Builder Builder::Well(std::string name, const Place& place, const Content& content) const {
    return Builder(Child(std::move(name), place).Add<Shape>(theme::kWellShape)).Filled(content);
}

Builder Builder::BottomBar(std::string name, float height, const Content& content) const {
    const Builder bar = Child(std::move(name), BottomBand(0, height));
    // Only the top edge of the plate is on the screen.
    bar.Panel("Plate", Fill{.left = -4, .right = -4, .bottom = -theme::kPanelShape.radius})
        .Object()
        .Require<Shape>()
        .style.shadow_drop = -4;
    // The content comes after the plate and beside it, not in it, so it is laid out in the bar's
    // own rectangle and not in the plate's larger one.
    return bar.Filled(content);
}

Builder Builder::Row(std::string name, const Place& place, const StackOptions& options,
                     const Content& content) const {
    const Builder row = Child(std::move(name), place);
    AddStack(row, Axis::Horizontal, place, options);
    return row.Filled(content);
}

Builder Builder::Column(std::string name, const Place& place, const StackOptions& options,
                        const Content& content) const {
    const Builder column = Child(std::move(name), place);
    AddStack(column, Axis::Vertical, place, options);
    return column.Filled(content);
}

Builder Builder::Grid(std::string name, const Place& place, const GridOptions& options,
                      const Content& content) const {
    auto& grid = Child(std::move(name), place).Add<GridLayout>();
    grid.columns = options.columns;
    grid.cell_size = {0, options.cell_height};
    grid.spacing = Vec2(options.gap);
    grid.fit_content = place.IsNatural(1);
    return Builder(grid).Filled(content);
}

ui::Button& Builder::Header(std::string title, std::string return_button) const {
    Title(std::move(title));
    return IconButton(std::move(return_button), "back", TopLeft);
}

// The dusk moves to sibling index 0, behind even the children that were added before the title.
// The title row itself stays on top of them.
Text& Builder::Title(std::string title) const {
    // Keeps the title readable over a bright scene.
    Box("Dusk", TopBand(0, 1.5f * theme::kHeaderHeight, -8),
        {.top = theme::kInk.WithAlpha(0.85f), .bottom = theme::kInk.WithAlpha(0)})
        .Object()
        .SetSiblingIndex(0);
    return AddTitle(*this, std::move(title), TopBand(0, theme::kHeaderHeight), theme::kTitle);
}

Graphic& Builder::Backdrop(std::string name) const {
    auto& backdrop = Child(std::move(name), Fill{}).Add<Graphic>();
    backdrop.SetColor(theme::kBackdrop);
    return backdrop;
}

// The backdrop and the panel are siblings under this object. Hiding the returned panel alone would
// leave the screen darkened, so a popup is best given an object of its own to hide.
PopupParts Builder::Popup(std::string name, std::string title, const PopupOptions& options,
                          const Content& content) const {
    Backdrop();
    const Builder panel = Panel(std::move(name), Sized(options.width, options.height));
    panel.Box("Inlay", Inset(9), ShapeStyle::Outline(theme::kBrass.WithAlpha(0.22f), 1.5f, 20));
    PopupParts parts{.panel = panel.Object()};
    parts.title = AddTitle(panel, std::move(title), TopBand(8, kPopupTitleHeight - 12),
                           theme::kTitle.Sized(46).Tinted(theme::kGold));
    parts.body =
        panel.Group("Body", Fill{kPopupMargin, kPopupMargin, kPopupTitleHeight, kPopupMargin}, content)
            .Object();
    // With an empty name, parts.close stays unset, and the caller must provide another way out.
    if (!options.close.empty())
        parts.close = panel.IconButton(options.close, "close", TopRight(-18, -18, 76, 76));
    // Sits on the panel, not on this object, so the backdrop takes no part in it.
    if (options.pop_in) panel.Add<PopIn>();
    return parts;
}

Builder AddCanvas(SceneObject& object, int sorting_order) {
    object.SetLayer(kUiLayer);
    const Builder canvas(object);
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>(sorting_order).FitToScreen();
    return canvas;
}

// The template owns the recipe and runs it anew on each object it is given, so a recipe must not
// rely on references to locals of the code that made it.
Template WidgetTemplate(std::string name, Content recipe) {
    return {std::move(name), [recipe = std::move(recipe)](SceneObject& object) {
                object.SetLayer(kUiLayer);
                Builder root(object);
                recipe(root);
            }};
}

// The root is made inactive before the recipe runs, so the widgets are added under an inactive
// root. A recipe that activates the root would undo this.
void RegisterScreen(const std::string& path, Content recipe) {
    const auto hidden = [recipe = std::move(recipe)](Builder& screen) {
        screen.Hidden();
        recipe(screen);
    };
    RegisterTemplate(path, WidgetTemplate(path, hidden).recipe);
}

}  // namespace spinwright::ui
