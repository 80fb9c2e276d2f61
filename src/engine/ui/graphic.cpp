/*
 * Gives graphics their default one-colour quad and reports culling only when the flag really
 * changes.
 */
#include "engine/ui/graphic.h"

#include <utility>

namespace spinwright::ui {

void Graphic::OnPopulateMesh(VertexBuilder& mesh) {
    mesh.AddQuad(GetRect().Box(), color_);
}

void Graphic::SetCulled(bool culled) {
    if (std::exchange(culled_, culled) != culled) OnCullingChanged();
}

}  // namespace spinwright::ui
