#pragma once

#include <glm/vec3.hpp>

#include <span>

#include "bake/picture.h"
#include "bake/profile.h"

namespace spinwright::bake {

struct TurnedPart {
    Profile profile;
    glm::vec3 tint;
};

// Draws parts stacked from the bottom up as polished metal, seen a little from above, as large as fits a
// transparent square of `size` pixels.
Picture DrawTurned(std::span<const TurnedPart> parts, int size);

}  // namespace spinwright::bake
