#pragma once

#include "engine/render/gpu_object.h"
#include "engine/render/material.h"

namespace spinwright::render {

// Covers the viewport with the material that is in effect, at the far end of the depth range.
void DrawScreenTriangle();

// The anti-aliased picture that a frame is drawn into.
class FrameTarget {
public:
    // Becomes the target, as large as the window, with the game's area as the viewport.
    void Bind();
    // Replaces the game's area with itself as the material draws it at that size.
    void Filter(const Material& effect, glm::ivec2 size);
    // Copies the picture to the window, which becomes the target.
    void Present();

private:
    // A texture that can be drawn into.
    struct Picture {
        void Bind(glm::ivec2 wanted_size);

        GpuObject framebuffer{GpuObject::Kind::Framebuffer};
        GpuObject texture{GpuObject::Kind::Texture};
        glm::ivec2 size{0};
    };

    void Resolve();
    const Picture& WithBars();

    GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    GpuObject color_{GpuObject::Kind::Renderbuffer};
    GpuObject depth_{GpuObject::Kind::Renderbuffer};
    glm::ivec2 size_{0};
    Picture resolved_, unfiltered_, filtered_, backdrop_, framed_;
};

}  // namespace spinwright::render
