#pragma once

#include <functional>
#include <string>

#include "art/kit/list.h"
#include "art/kit/parts.h"
#include "art/kit/place.h"
#include "art/theme.h"
#include "engine/ui/widgets.h"

namespace spinwright::ui {

// Vermilion for the one main action of a screen, teal for the others, dark for what steps back.
enum class Tone { Primary, Secondary, Quiet };

struct StackOptions {
    float gap = theme::kGap;
    // Where the children gather along the axis and across it: 0 is left or top, 1 right or bottom.
    float align = 0.5f;
    float align_across = 0.5f;
    // Shares the length equally among the active children.
    bool share = false;
    // Makes the children as wide as a column, or as high as a row.
    bool stretch = false;
};

struct GridOptions {
    int columns = 1;
    // The cells share the width; a height of 0 makes them square.
    float cell_height = 0;
    float gap = theme::kGap;
};

struct SliderOptions {
    float min = 0;
    float max = 1;
    float value = 0;
    bool whole_numbers = false;
};

struct PopupOptions {
    float width = 640;
    float height = 720;
    // The close button's name; there is none when it is empty.
    std::string close = "CloseBtn";
    bool pop_in = true;
};

struct PopupParts {
    Ref<SceneObject> panel;
    Ref<SceneObject> body;
    Ref<Text> title;
    Ref<Button> close;
};

// Adds themed widgets to one object; see docs/screens.md. Each call makes a child of that name, over the ones
// before it. A container returns the builder of its inside, anything else the component to keep in a Ref.
// Sizes in brackets are the natural ones. Icons are named as for IconPath.
class Builder {
public:
    explicit Builder(SceneObject& object) : object_(&object) { Rect::Of(object); }
    // For adding to a widget: Builder(button).Badge("Dot").
    explicit Builder(const Component& widget) : Builder(widget.Object()) {}

    SceneObject& Object() const { return *object_; }
    Rect& GetRect() const { return Rect::Of(*object_); }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }
    // Makes this object start inactive.
    Builder Hidden() const;

    // Containers. A group shows nothing; a panel is raised and brass-edged; a well is sunken. Panels and
    // wells catch the pointer.
    Builder Group(std::string name, const Place& place = Fill{}, const Content& content = {}) const;
    Builder Panel(std::string name, const Place& place, const Content& content = {}) const;
    Builder Well(std::string name, const Place& place, const Content& content = {}) const;
    // A panel across the bottom edge of the screen.
    Builder BottomBar(std::string name, float height, const Content& content = {}) const;
    // These place their children. Given no length, they take that of their children.
    Builder Row(std::string name, const Place& place, const StackOptions& options = {},
                const Content& content = {}) const;
    Builder Column(std::string name, const Place& place, const StackOptions& options = {},
                   const Content& content = {}) const;
    Builder Grid(std::string name, const Place& place, const GridOptions& options,
                 const Content& content = {}) const;

    // The title ("Title") and a round return button in the top theme::kHeaderHeight of a screen.
    ui::Button& Header(std::string title, std::string return_button) const;
    // The title alone.
    Text& Title(std::string title) const;
    // Darkens all that lies behind and keeps the pointer from it.
    Graphic& Backdrop(std::string name = "Backdrop") const;
    // A backdrop and a centred panel with a title. The content goes in its "Body", which is 64 narrower and
    // 136 lower than the panel.
    PopupParts Popup(std::string name, std::string title, const PopupOptions& options,
                     const Content& content = {}) const;

    // With no width a label is as wide as its text; with a width alone it wraps and grows; with both it wraps
    // and shrinks to fit.
    Text& Label(std::string name, std::string text, const Place& place = Center,
                const TextStyle& style = theme::kBody) const;
    // A sprite in its own proportions [64 x 64]. With an empty name it shows nothing yet.
    Image& Icon(std::string name, const std::string& icon, const Place& place = Center) const;
    // A shape that lets the pointer through.
    Shape& Box(std::string name, const Place& place, const ShapeStyle& style) const;
    // A soft round light, to stand behind a prize or a model [320 x 320].
    Image& Glow(std::string name, const Place& place, Color color = theme::kGold.WithAlpha(0.4f)) const;
    // A thin brass line that fades out at both ends [400 x 2].
    Image& Divider(std::string name, const Place& place) const;
    // A small pill with a text in it [140 x 48]. The object of that name is the pill.
    Text& Tag(std::string name, std::string text, const Place& place = Center,
              const ShapeStyle& style = theme::kPillShape) const;
    // A pill with an icon and a figure [200 x 64]. The object of that name is the pill.
    Text& Counter(std::string name, const std::string& icon, const Place& place) const;
    Text& CoinCounter(const Place& place) const { return Counter("Money", "coin", place); }
    // A red dot on this object's top right corner.
    SceneObject& Badge(std::string name) const;
    // What an empty list says.
    SceneObject& EmptyNote(std::string name, std::string text) const;
    // An empty rectangle for ShowModel [160 x 160].
    SceneObject& ModelSlot(std::string name, const Place& place) const;

    // [260 x 92]. Its label is the child "Text", under "Face" when it has an icon.
    ui::Button& Button(std::string name, std::string text, const Place& place = Center,
                       Tone tone = Tone::Secondary, const std::string& icon = {}) const;
    // Round [88 x 88], with the caption below it.
    ui::Button& IconButton(std::string name, const std::string& icon, const Place& place = Center,
                           std::string caption = {}, Tone tone = Tone::Quiet) const;
    // A button that shows nothing of its own.
    ui::Button& TapArea(std::string name, const Place& place = Fill{}, const Content& content = {}) const;

    // Makes this object a framed cell with a hidden highlight "bg". Add<ui::Button>() makes it tappable.
    CellFrame& Frame() const;

    // Makes one group of the tabs, chips and choices that are added below this object from now on.
    ToggleGroup& Exclusive() const;
    // A bottom bar, and a row, whose children share its width and exclude each other.
    Builder TabBar(std::string name, const Content& content = {}) const;
    Builder TabRow(std::string name, const Place& place, const Content& content = {}) const;
    // An icon over a label, or beside it when the tab is low; brass when on [160 x 108].
    Toggle& Tab(std::string name, std::string text, const std::string& icon,
                const Place& place = Center) const;
    // A small filter [96 x 56].
    Toggle& Chip(std::string name, std::string text, const Place& place = Center,
                 Color color = theme::kBrass) const;
    // A framed cell that is highlighted when on, around any content [140 x 140].
    Toggle& Choice(std::string name, const Place& place, const Content& content = {}) const;
    // A box to tick, with its label to the right [260 x 56]. It joins no group, nor does a switch [104 x 56].
    Toggle& Check(std::string name, std::string text, const Place& place = Center) const;
    Toggle& Switch(std::string name, const Place& place = Center) const;

    // [400 x 56]
    ui::Slider& Slider(std::string name, const Place& place, const SliderOptions& options = {}) const;
    // From 0 to 1 until its range is set [400 x 22].
    ui::Slider& ProgressBar(std::string name, const Place& place, Color color = theme::kJade) const;
    // [480 x 84]
    InputField& Input(std::string name, std::string placeholder, const Place& place = Center,
                      int max_length = 0) const;

    // A list in rows, with a thin scroll bar. One column makes a plain list.
    List& ScrollGrid(std::string name, const Place& place, const GridOptions& options) const;
    List& ScrollGrid(std::string name, const GridOptions& options) const;
    // A list that scrolls sideways, with cells as high as itself.
    List& ScrollRow(std::string name, const Place& place, float cell_width) const;
    // A scrolling column of children of any height: a label in it is a long text.
    List& ScrollColumn(std::string name, const Place& place, const Content& content = {}) const;

private:
    Builder Child(std::string name, const Place& place, Vec2 natural_size = Vec2(0)) const;
    Builder Filled(const Content& content) const;
    Toggle& AddGroupedToggle() const;

    SceneObject* object_;
};

// Makes the object a topmost canvas that covers the screen.
Builder AddCanvas(SceneObject& object, int sorting_order = 0);

// A template of widgets whose root fills its parent until a layout or the recipe says otherwise.
Template WidgetTemplate(std::string name, Content recipe);

// Registers a screen's template under its resource path. Its root fills the canvas and starts inactive.
void RegisterScreen(const std::string& path, Content recipe);

}  // namespace spinwright::ui
