#pragma once

#include "making/widgets/keyed_cells.h"
#include "rewards/collections/collection_parts.h"

namespace spinwright {

// The glue that the player holds, with a picture and a description of the selected one.
class GlueCollectView : public ViewClass {
public:
    KeyedCells cells;
    Ref<ui::Image> ShowIcon;
    PropCaption caption;

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateGlueList();
    void ShowGlueInfo(int id) const;
};

void BuildGlueCollectView(ui::Builder& screen);

}  // namespace spinwright
