/*
 * Lays out a tree of rectangles in one recursive walk and implements the grid and stack
 * arrangements. LayOutIn settles an object's own rectangle, runs BeforeChildren on its steps,
 * recurses, then runs AfterChildren. GridLayout does its work before the children, because its
 * cells follow from its own width; StackLayout first sets shares and stretches, then places the
 * children once their sizes are known. A step can run more than once in a walk, so repeating it
 * has to give the same result.
 */
#include "engine/ui/layout.h"

namespace spinwright::ui {
namespace {

template <class Action>
void ForEachStep(const SceneObject& object, const Rect* rect, Action action) {
    for (const auto& component : object.Components()) {
        if (component.get() == rect || !component->IsEnabled()) continue;
        if (auto* step = dynamic_cast<LayoutStep*>(component.get())) action(*step);
    }
}

void LayOutIn(SceneObject& object, const Box2& parent) {
    Rect* rect = object.Get<Rect>();
    // What has no rectangle is a model, with no widgets below it.
    if (!rect) return;
    rect->SettleIn(parent);
    bool has_steps = false;
    ForEachStep(object, rect, [&](LayoutStep& step) {
        has_steps = true;
        step.BeforeChildren();
    });
    const auto lay_out_children = [&](const Box2& box) {
        // By index: a scroll bar's handlers may add children meanwhile.
        for (std::size_t i = 0; i < object.Children().size(); ++i) {
            if (object.Children()[i]->IsActive()) LayOutIn(*object.Children()[i], box);
        }
    };
    const Box2 box = rect->BoxIn(parent);
    lay_out_children(box);
    if (!has_steps) return;
    ForEachStep(object, rect, [](LayoutStep& step) { step.AfterChildren(); });
    // AfterChildren may have resized this object, and children anchored to it depend on its box,
    // so they are laid out again along with their own steps. This is done once, not repeated until
    // the sizes settle.
    if (rect->BoxIn(parent) != box) lay_out_children(rect->BoxIn(parent));
}

// Moves an item so that it starts this far from its parent's left (axis 0) or top (axis 1).
void PutAt(Anchoring& item, int axis, float distance, float length, const Box2& parent) {
    // Heights count upwards: with the parent's top at 100, a distance of 10 and a length of 20,
    // the low edge is 70.
    const float low = axis == 0 ? parent.min.x + distance : parent.max.y - distance - length;
    item.position[axis] = low + length * item.pivot[axis] - item.OriginIn(parent)[axis];
}

}  // namespace

void LayOut(SceneObject& object) {
    const Rect* parent = object.Parent() ? object.Parent()->Get<Rect>() : nullptr;
    LayOutIn(object, parent ? parent->Box() : Box2{});
}

std::vector<Rect*> Layout::Items() const {
    std::vector<Rect*> items;
    for (const SceneObject* child : Object().Children()) {
        if (Rect* rect = child->IsActive() ? child->Get<Rect>() : nullptr) items.push_back(rect);
    }
    return items;
}

int GridLayout::ColumnCount() const {
    // With neither a column count nor a cell width the result is 1. A width of 320 without
    // padding, cells of 100 and gaps of 10 give a span of 330, and 330 / 110 makes 3 columns.
    return std::max(1, columns > 0 || cell_size.x <= 0 ? columns : int(Span() / (cell_size.x + spacing.x)));
}

Vec2 GridLayout::CellSize() const {
    // A span of 330 shared by 3 columns with gaps of 10 gives cells 100 wide.
    const float width = cell_size.x > 0 ? cell_size.x : Span() / float(ColumnCount()) - spacing.x;
    return {width, cell_size.y > 0 ? cell_size.y : width};
}

void GridLayout::BeforeChildren() {
    const int count = ColumnCount();
    const Vec2 cell = CellSize();
    float height = 0;
    int index = 0;
    for (Rect* item : Items()) {
        // Counting from 0, item 4 of three columns lands in column 1 of row 1. The y is negated
        // below because the anchors lie at the top and the offsets go down.
        const Vec2 corner = padding + Vec2(index % count, index / count) * (cell + spacing);
        item->SetAnchoring({.anchor_min = {0, 1},
                            .anchor_max = {0, 1},
                            .position = (corner + cell * 0.5f) * Vec2(1, -1),
                            .size = cell});
        // The last item is in the lowest row, so its value stands. Without items the height stays
        // 0, with no padding in it.
        height = corner.y + cell.y + padding.y;
        ++index;
    }
    if (fit_content) GetRect().FitLength(1, height);
}

void StackLayout::BeforeChildren() {
    const int across = 1 - along_;
    const std::vector<Rect*> items = Items();
    const float count = float(items.size());
    for (Rect* item : items) {
        Anchoring anchoring = item->GetAnchoring();
        // The anchors only give the length here; AfterChildren makes up for where they lie.
        anchoring.anchor_min[along_] = 0;
        anchoring.anchor_max[along_] = share_length ? 1 / count : 0;
        // Takes padding and gaps out of the share: in a length of 320 with padding 10 and gaps of
        // 10, three children get 320 / 3 - 40 / 3 each, about 93.3.
        if (share_length) anchoring.size[along_] = -(2 * padding[along_] + spacing * (count - 1)) / count;
        if (stretch_across) {
            anchoring.anchor_min[across] = 0;
            anchoring.anchor_max[across] = 1;
            anchoring.size[across] = -2 * padding[across];
        }
        if (anchoring != item->GetAnchoring()) item->SetAnchoring(anchoring);
    }
}

void StackLayout::AfterChildren() {
    const int across = 1 - along_;
    Rect& rect = GetRect();
    const std::vector<Rect*> items = Items();
    // Starts one gap short, since each item adds one: three items of 50 with gaps of 10 make 170.
    float length = items.empty() ? 0 : -spacing;
    float breadth = 0;
    for (Rect* item : items) {
        const Vec2 size = item->Size();
        length += size[along_] + spacing;
        // A stretched item takes its breadth from this rectangle, so it has no say in it.
        if (!item->GetAnchoring().IsStretched(across)) breadth = std::max(breadth, size[across]);
    }
    if (fit_content && !share_length) rect.FitLength(along_, length + 2 * padding[along_]);
    if (fit_across) rect.FitLength(across, breadth + 2 * padding[across]);

    // Read after the fitting above, which may have changed it.
    const Box2 box = rect.Box();
    const Vec2 room = box.Size() - 2.0f * padding;
    // With room for 300, a length of 170 and an align of 0.5, the first item starts 65 past the
    // padding.
    float distance = padding[along_] + (room[along_] - length) * align;
    for (Rect* item : items) {
        const Vec2 size = item->BoxIn(box).Size();
        Anchoring anchoring = item->GetAnchoring();
        PutAt(anchoring, along_, distance, size[along_], box);
        PutAt(anchoring, across, padding[across] + (room[across] - size[across]) * align_across, size[across],
              box);
        if (anchoring != item->GetAnchoring()) item->SetAnchoring(anchoring);
        distance += size[along_] + spacing;
    }
}

}  // namespace spinwright::ui
