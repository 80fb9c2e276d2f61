#pragma once

#include "engine/ui/rect.h"

namespace spinwright::ui {

// A component with this interface sizes or places rectangles, once a frame after the late hooks. Widths go
// down the tree and heights come back up.
class LayoutStep {
public:
    virtual void BeforeChildren() {}
    virtual void AfterChildren() {}

protected:
    ~LayoutStep() = default;
};

// Lays out the object's tree at once, for code that cannot wait for the end of the frame.
void LayOut(SceneObject& object);

// Arranges the active children that have a rectangle.
class Layout : public Widget, public LayoutStep {
public:
    Vec2 padding{0};
    // Makes its own rectangle as long as the children need, unless its anchors stretch it.
    bool fit_content = false;

protected:
    std::vector<Rect*> Items() const;
};

// Equal cells in rows, from the top left.
class GridLayout final : public Layout {
public:
    // The size that the cells get.
    Vec2 CellSize() const;
    void BeforeChildren() override;

    // 0 takes as many as fit.
    int columns = 0;
    // A width of 0 shares the rectangle's width out among the columns; a height of 0 makes squares.
    Vec2 cell_size{0};
    Vec2 spacing{0};

private:
    int ColumnCount() const;
    // The width inside the padding, plus the gap that the last column does without.
    float Span() const { return GetRect().Size().x - 2 * padding.x + spacing.x; }
};

enum class Axis { Horizontal, Vertical };

// A row from the left or a column from the top. Children keep their sizes unless told otherwise.
class StackLayout final : public Layout {
public:
    explicit StackLayout(Axis axis) : along_(axis == Axis::Horizontal ? 0 : 1) {}

    void BeforeChildren() override;
    void AfterChildren() override;

    float spacing = 0;
    // Where the children gather along the axis and across it: 0 is left or top, 1 right or bottom.
    float align = 0.5f;
    float align_across = 0.5f;
    // Gives each child an equal share of the length.
    bool share_length = false;
    // Makes each child as wide as a column, or as high as a row.
    bool stretch_across = false;
    // Like fit_content, for the other direction.
    bool fit_across = false;

private:
    int along_;
};

}  // namespace spinwright::ui
