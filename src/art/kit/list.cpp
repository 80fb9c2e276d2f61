/*
 * Builds scrolling lists and manages the cells in them. AddScrolling sets up the mask, the
 * content, the scroll view and the List, and each Scroll method then puts its layout on the
 * content. The grid and the row also hand the List a cell size, which Cell copies into the
 * template that AddCell instantiates. ScrollColumn fills its content at once instead.
 */
#include "art/kit/list.h"

#include "art/kit/builder.h"

namespace spinwright::ui {
namespace {

// Leaves room inside the mask for the scroll bar and for what sticks out of a cell.
const Vec2 kListPadding{12, 8};

// Returns the content rather than the list, because the layout has to go where the cells are. The
// content comes before the ScrollView, which needs its rect.
SceneObject& AddScrolling(const Builder& list, Axis axis) {
    list.Add<Mask>();
    const Builder content = list.Group("Content", axis == Axis::Vertical ? TopBand(0, 0) : LeftBand(0, 0));
    auto& scroll = list.Add<ScrollView>(content.GetRect(), axis);
    list.Add<List>();
    if (axis == Axis::Vertical) {
        // The bar takes the outer 10 of the 12 units of side padding, so it stays clear of the
        // cells. The handle's left inset of 4 leaves it 6 wide.
        const Builder bar = list.Group("Scrollbar", RightBand(0, 10, kListPadding.y));
        const ShapeStyle handle = ShapeStyle::Flat(theme::kBrass.WithAlpha(0.6f), kRound);
        auto& scrollbar = bar.Add<Scrollbar>();
        scrollbar.SetHandle(bar.Box("Handle", Fill{.left = 4}, handle).GetRect());
        scroll.SetBar(scrollbar);
    }
    return content.Object();
}

}  // namespace

List& List::Cell(std::string name, Content recipe) {
    // Both the size and the recipe are copied here, so a later change of cell_size_ does not reach
    // a template already made.
    cell_ = WidgetTemplate(std::move(name), [size = cell_size_, recipe](Builder& cell) {
        // The cell has its size from the start, so that a model can be fitted into it at once.
        cell.GetRect().SetAnchoring({.size = size});
        recipe(cell);
    });
    return *this;
}

List& List::EmptyNote(std::string text) {
    // The note hangs under the list and not under the content, so it is not counted as a cell and
    // Clear leaves it alone.
    empty_note_ = Builder(*this).EmptyNote("EmptyNote", std::move(text));
    return *this;
}

SceneObject& List::AddCell() {
    if (!cell_) throw std::logic_error(Object().Path() + " has no cell recipe");
    return Instantiate(cell_, {.parent = &CellParent()});
}

void List::Clear() {
    // Walks a copy of the children, so that a change to the list of them cannot upset the loop.
    for (SceneObject* cell : std::vector(CellParent().Children())) cell->SetActive(false);
    CellParent().DestroyChildren();
    Scroll().ScrollTo(0);
}

void List::OnLateFrame() {
    if (empty_note_)
        empty_note_->SetActive(std::ranges::none_of(CellParent().Children(), &SceneObject::IsActive));
}

List& Builder::ScrollGrid(std::string name, const Place& place, const GridOptions& options) const {
    const Builder list = Group(std::move(name), place);
    auto& grid = AddScrolling(list, Axis::Vertical).Add<GridLayout>();
    grid.columns = options.columns;
    grid.cell_size = {0, options.cell_height};
    grid.spacing = Vec2(options.gap);
    grid.padding = kListPadding;
    grid.fit_content = true;
    List& made = list.Object().Require<List>();
    // Asks the layout for the size once it is configured, since the width given above is 0.
    made.cell_size_ = grid.CellSize();
    return made;
}

List& Builder::ScrollGrid(std::string name, const GridOptions& options) const {
    return ScrollGrid(std::move(name), Inset(12, theme::kGap), options);
}

List& Builder::ScrollRow(std::string name, const Place& place, float cell_width) const {
    const Builder list = Group(std::move(name), place);
    auto& row = AddScrolling(list, Axis::Horizontal).Add<StackLayout>(Axis::Horizontal);
    row.spacing = theme::kGap;
    row.padding = kListPadding;
    row.stretch_across = row.fit_content = true;
    List& made = list.Object().Require<List>();
    // A cell fills the height between the paddings: a row 200 high gives cells of 184.
    made.cell_size_ = {cell_width, list.GetRect().Size().y - 2 * kListPadding.y};
    return made;
}

List& Builder::ScrollColumn(std::string name, const Place& place, const Content& content) const {
    const Builder list = Group(std::move(name), place);
    auto& column = AddScrolling(list, Axis::Vertical).Add<StackLayout>(Axis::Vertical);
    column.spacing = theme::kGap;
    column.padding = kListPadding;
    column.stretch_across = column.fit_content = true;
    // No cell recipe is set here, so AddCell throws on this list until Cell has been called.
    Builder(column).Filled(content);
    return list.Object().Require<List>();
}

}  // namespace spinwright::ui
