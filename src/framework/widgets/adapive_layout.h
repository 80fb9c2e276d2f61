#pragma once

#include "engine/ui/layout.h"

namespace spinwright {

// Splits its rectangle's width among the columns of the grid on the same object.
class AdapiveLayout : public ui::Widget {
public:
    int Column = 1;

private:
    void OnFirstFrame() override {
        Object().Require<ui::GridLayout>().cell_size.x = GetRect().Size().x / Column;
    }
};

}  // namespace spinwright
