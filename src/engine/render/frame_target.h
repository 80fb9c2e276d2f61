#pragma once

#include <string_view>

#include "engine/render/gpu_object.h"
#include "engine/render/material.h"
#include "platform/settings.h"

namespace spinwright::render {

// Covers the viewport with the material that is in effect, at the far end of the depth range.
void DrawScreenTriangle();

using platform::EdgeSmoothing;

// Whether the renderer that OpenGL names draws on the CPU.
bool IsSoftwareRenderer(std::string_view renderer);
// The name of the current context's renderer, or an empty one.
const char* RendererName();

// The anti-aliased picture that a frame is drawn into.
class FrameTarget {
public:
    // Becomes the target, as large as the window, with the game's area as the viewport.
    void Bind();
    // Replaces the game's area with itself as the material draws it at that size.
    void Filter(const Material& effect, glm::ivec2 size);
    // Where edges are smoothed by a pass, smooths what has been drawn so far, which stays the target.
    void SmoothScene();
    // Likewise smooths the models just drawn inside the scissor, and nothing around them.
    void SmoothModels();
    // Brings the picture to the window, which becomes the target.
    void Present();
    // Readies at the next Bind what the first copy would otherwise build in the middle of a frame.
    void ReadyCopies() { copy_wanted_ = true; }
    // Takes effect at the next Bind.
    void SetEdgeSmoothing(EdgeSmoothing smoothing) { chosen_ = smoothing; }

private:
    // A texture that can be drawn into.
    struct Picture {
        void Bind(glm::ivec2 wanted_size, unsigned wanted_format = 0);

        GpuObject framebuffer{GpuObject::Kind::Framebuffer};
        GpuObject texture{GpuObject::Kind::Texture};
        glm::ivec2 size{0};
        unsigned format = 0;
    };

    bool SmoothsByPass();
    void ReadyModelsCopy();
    bool HasBars() const;
    void Resolve();
    const Picture& WithBars(const Picture& source);
    void CopyToWindow(const Picture& picture);

    GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    GpuObject color_{GpuObject::Kind::Renderbuffer};
    GpuObject depth_{GpuObject::Kind::Renderbuffer};
    // The colour of one sample a pixel, which the smoothing pass reads.
    GpuObject color_texture_{GpuObject::Kind::Texture};
    glm::ivec2 size_{0};
    int samples_ = -1;
    // The window's own, which lets the samples be resolved straight into it; 0 until it is known.
    unsigned color_format_ = 0;
    bool resolves_into_window_ = true;
    bool resolve_checked_ = false;
    bool copy_wanted_ = false;
    bool models_copy_ready_ = false;
    EdgeSmoothing chosen_ = EdgeSmoothing::ByRenderer;
    Picture resolved_, smoothed_, unfiltered_, filtered_, backdrop_, framed_, models_;
};

}  // namespace spinwright::render
