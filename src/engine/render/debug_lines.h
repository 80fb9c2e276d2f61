#pragma once

#include "engine/render/drawable.h"

namespace spinwright::render {

// Shows a line to every camera that sees layer 0, for that long and at least for this frame.
void DrawDebugLine(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);

// The renderer's own call: the lines that are still due, as thin ribbons that face the viewer.
Mesh DebugLineGeometry(const Viewpoint& viewpoint);

}  // namespace spinwright::render
