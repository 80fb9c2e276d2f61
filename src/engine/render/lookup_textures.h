#pragma once

#include "engine/render/gpu_object.h"
#include "engine/render/shader.h"

namespace spinwright::render {

// Two small tables that spare the shaders heavy arithmetic: u_noise, a cube of random values, and
// u_surroundings, the lights of a room as a mirror ball shows them.
class LookupTextures {
public:
    // Binds those that the shader in use asks for.
    void BindFor(const Shader& shader);

private:
    GpuObject noise_{GpuObject::Kind::Texture};
    GpuObject surroundings_{GpuObject::Kind::Texture};
};

}  // namespace spinwright::render
