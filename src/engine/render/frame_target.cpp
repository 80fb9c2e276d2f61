#include "engine/render/frame_target.h"

#include <GLES3/gl3.h>

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/mesh.h"
#include "platform/log.h"

namespace spinwright::render {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr int kSamples = 4;
// The game's left and right edges, each shrunk to a column this many pixels high, spread over the bars.
constexpr int kBackdropRows = 16;
// How many of the game's pixels wide each edge is.
constexpr int kEdgePixels = 6;
// How bright that glow is in the bars beside the game.
constexpr float kBackdropBrightness = 0.45f;
// How far the smoothing pass reads beyond a pixel, and so how much more than the models it copies.
constexpr int kSmoothingReach = 4;

struct ScreenTriangle {
    ScreenTriangle() {
        mesh.positions = {{-1, -1, 1}, {-1, 3, 1}, {3, -1, 1}};
        mesh.triangles = {0, 1, 2};
    }

    Mesh mesh;
};

void Attach(GpuObject& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

// Stores a texture of that format and size, bound, and filtered as a picture drawn at its own size.
void Store(const GpuObject& texture, GLenum format, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    const GLenum layout = format == GL_RGBA8 ? GL_RGBA : GL_RGB;
    const GLenum type = format == GL_RGB565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, layout, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The format of the window's pixels, if it is one that a texture can have too; 0 otherwise.
GLenum WindowFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint red = 0, green = 0, blue = 0, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                                          &green);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE,
                                          &blue);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alpha);
    if (red == 8 && green == 8 && blue == 8) return alpha == 8 ? GL_RGBA8 : alpha == 0 ? GL_RGB8 : 0;
    return red == 5 && green == 6 && blue == 5 && alpha == 0 ? GL_RGB565 : 0;
}

void CopyFrom(const GpuObject& framebuffer, glm::ivec2 corner, glm::ivec2 size) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(corner.x, corner.y, corner.x + size.x, corner.y + size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// With only_drawn_depth, covers only the pixels whose depth something nearer than the far end has set.
void DrawThrough(const Material& material, const GpuObject& texture, bool only_drawn_depth = false) {
    if (!material.Apply()) return;
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    if (only_drawn_depth) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_GREATER);
    }
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    DrawScreenTriangle();
    glDepthFunc(GL_LEQUAL);
}

}  // namespace

void DrawScreenTriangle() {
    PerRun<ScreenTriangle>().mesh.Draw();
}

const char* RendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

// Mesa's and Google's rasterisers on the CPU, and the generic ones of other systems.
bool IsSoftwareRenderer(std::string_view renderer) {
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"}) {
        if (renderer.find(software) != std::string_view::npos) return true;
    }
    return false;
}

void FrameTarget::Picture::Bind(glm::ivec2 wanted_size, unsigned wanted_format) {
    framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, wanted_size.x, wanted_size.y);
    if (wanted_format == 0) wanted_format = GL_RGBA8;
    if (size == wanted_size && format == wanted_format) return;
    size = wanted_size;
    format = wanted_format;
    texture.Create();
    Store(texture, format, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

bool FrameTarget::SmoothsByPass() {
    if (chosen_ != EdgeSmoothing::ByRenderer) return chosen_ == EdgeSmoothing::Pass;
    chosen_ = IsSoftwareRenderer(RendererName()) ? EdgeSmoothing::Pass : EdgeSmoothing::Samples;
    Log::Info("Edges are smoothed by {} on {}", chosen_ == EdgeSmoothing::Pass ? "a pass" : "samples",
              RendererName());
    return chosen_ == EdgeSmoothing::Pass;
}

// The samples are drawn in the window's own format, so that the resolve can go straight into the window.
void FrameTarget::Bind() {
    if (color_format_ == 0) {
        color_format_ = WindowFormat();
        resolves_into_window_ = color_format_ != 0;
        if (color_format_ == 0) color_format_ = GL_RGBA8;
    }
    framebuffer_.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    const int samples = SmoothsByPass() ? 0 : kSamples;
    if (size_ != Screen::WindowPixels() || samples_ != samples) {
        size_ = Screen::WindowPixels();
        samples_ = samples;
        if (samples == 0) {
            // With alpha, which marks the pixels that the pass leaves alone, whatever the window has.
            color_texture_.Create();
            Store(color_texture_, GL_RGBA8, size_);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_texture_.Id(),
                                   0);
        } else {
            Attach(color_, GL_COLOR_ATTACHMENT0, color_format_, size_, samples);
        }
        Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, samples);
    }
    if (std::exchange(copy_wanted_, false) && samples == 0) ReadyModelsCopy();
    Material::MarkSharpPixels(samples == 0);
    const Screen::PixelArea area = Screen::Viewport();
    glViewport(area.x, area.y, area.width, area.height);
}

void FrameTarget::Resolve() {
    resolved_.Bind(size_, color_format_);
    CopyFrom(framebuffer_, {0, 0}, size_);
}

// The widgets are drawn over the smoothed picture, since their text and corners are smooth already.
// Without bars that picture is the window itself.
void FrameTarget::SmoothScene() {
    if (samples_ != 0) return;
    glDisable(GL_SCISSOR_TEST);
    if (HasBars()) {
        smoothed_.Bind(size_, color_format_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size_.x, size_.y);
    }
    DrawThrough(*Material::Create("smooth_edges"), color_texture_);
    // What comes after may be drawn into the window itself, whose alpha has to stay whole.
    Material::MarkSharpPixels(false);
    const Screen::PixelArea area = Screen::Viewport();
    glViewport(area.x, area.y, area.width, area.height);
}

// A software renderer builds its copying program on the first copy, which would stall the first screen
// with a model in a widget by tens of milliseconds: so one pixel is copied ahead, once.
void FrameTarget::ReadyModelsCopy() {
    if (std::exchange(models_copy_ready_, true)) return;
    glDisable(GL_SCISSOR_TEST);
    models_.Bind(size_, color_format_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
}

// A model in a widget is drawn after that pass, so its own pixels are smoothed alone: those inside the
// scissor whose depth it set. The widgets around it, and whatever lies beyond its outline, stay as they are.
void FrameTarget::SmoothModels() {
    if (samples_ != 0) return;
    std::array<GLint, 4> box{0, 0, size_.x, size_.y};
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    if (scissored) glGetIntegerv(GL_SCISSOR_BOX, box.data());
    const GLuint target = HasBars() ? smoothed_.framebuffer.Id() : 0;
    const glm::ivec2 low = glm::max(glm::ivec2(box[0], box[1]) - kSmoothingReach, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(box[0] + box[2], box[1] + box[3]) + kSmoothingReach, size_);
    glDisable(GL_SCISSOR_TEST);
    models_.Bind(size_, color_format_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    DrawThrough(*Material::Create("smooth_edges"), models_.texture, true);
    const Screen::PixelArea area = Screen::Viewport();
    glViewport(area.x, area.y, area.width, area.height);
}

bool FrameTarget::HasBars() const {
    const Screen::PixelArea area = Screen::Viewport();
    return area.x > 0 && area.width >= 2 * kEdgePixels;
}

void FrameTarget::Filter(const Material& effect, glm::ivec2 size) {
    const Screen::PixelArea area = Screen::Viewport();
    const glm::ivec2 area_size(area.width, area.height);
    Resolve();
    unfiltered_.Bind(area_size);
    CopyFrom(resolved_.framebuffer, {area.x, area.y}, area_size);
    filtered_.Bind(size.x > 0 && size.y > 0 ? size : area_size);
    DrawThrough(effect, unfiltered_.texture);
    Bind();
    DrawThrough(*Material::Create("copy"), filtered_.texture);
}

// A window wider than the game would leave black bars beside it: they take on a dim glow of the game's
// edges instead, so that the room seems to go on.
const FrameTarget::Picture& FrameTarget::WithBars(const Picture& source) {
    if (!HasBars()) return source;
    const Screen::PixelArea area = Screen::Viewport();
    backdrop_.Bind({2, kBackdropRows});
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer.Id());
    const int top = area.y + area.height, right = area.x + area.width;
    glBlitFramebuffer(area.x, area.y, area.x + kEdgePixels, top, 0, 0, 1, kBackdropRows, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBlitFramebuffer(right - kEdgePixels, area.y, right, top, 1, 0, 2, kBackdropRows, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    framed_.Bind(size_);
    const std::shared_ptr<Material> dim = Material::Create("copy")->Copy();
    dim->color = {kBackdropBrightness, kBackdropBrightness, kBackdropBrightness, 1};
    DrawThrough(*dim, backdrop_.texture);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer.Id());
    glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return framed_;
}

// Without bars the picture goes straight into the window, in one pass that waits for every raster thread.
// Should the driver refuse to resolve into the window after all, the picture goes through a texture.
void FrameTarget::Present() {
    if (samples_ == 0) {
        if (HasBars()) CopyToWindow(WithBars(smoothed_));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (!HasBars() && resolves_into_window_) {
        const bool checking = !std::exchange(resolve_checked_, true);
        while (checking && glGetError() != GL_NO_ERROR) {
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        CopyFrom(framebuffer_, {0, 0}, size_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!checking || glGetError() == GL_NO_ERROR) return;
        Log::Warning("The driver cannot resolve samples into the window; they go through a texture");
        resolves_into_window_ = false;
    }
    Resolve();
    CopyToWindow(WithBars(resolved_));
}

void FrameTarget::CopyToWindow(const Picture& picture) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    CopyFrom(picture.framebuffer, {0, 0}, size_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace spinwright::render
