#include "engine/render/frame_target.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/mesh.h"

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

struct ScreenTriangle {
    ScreenTriangle() {
        mesh.positions = {{-1, -1, 1}, {-1, 3, 1}, {3, -1, 1}};
        mesh.triangles = {0, 1, 2};
    }

    Mesh mesh;
};

void Attach(GpuObject& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void CopyFrom(const GpuObject& framebuffer, glm::ivec2 corner, glm::ivec2 size) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(corner.x, corner.y, corner.x + size.x, corner.y + size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void DrawThrough(const Material& material, const GpuObject& texture) {
    if (!material.Apply()) return;
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    DrawScreenTriangle();
}

}  // namespace

void DrawScreenTriangle() {
    PerRun<ScreenTriangle>().mesh.Draw();
}

void FrameTarget::Picture::Bind(glm::ivec2 wanted_size) {
    framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, wanted_size.x, wanted_size.y);
    if (std::exchange(size, wanted_size) == wanted_size) return;
    texture.Create();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void FrameTarget::Bind() {
    framebuffer_.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    if (size_ != Screen::WindowPixels()) {
        size_ = Screen::WindowPixels();
        Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size_);
        Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_);
    }
    const Screen::PixelArea area = Screen::Viewport();
    glViewport(area.x, area.y, area.width, area.height);
}

void FrameTarget::Resolve() {
    resolved_.Bind(size_);
    CopyFrom(framebuffer_, {0, 0}, size_);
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
const FrameTarget::Picture& FrameTarget::WithBars() {
    const Screen::PixelArea area = Screen::Viewport();
    if (area.x <= 0 || area.width < 2 * kEdgePixels) return resolved_;
    backdrop_.Bind({2, kBackdropRows});
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer.Id());
    const int top = area.y + area.height, right = area.x + area.width;
    glBlitFramebuffer(area.x, area.y, area.x + kEdgePixels, top, 0, 0, 1, kBackdropRows, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBlitFramebuffer(right - kEdgePixels, area.y, right, top, 1, 0, 2, kBackdropRows, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    framed_.Bind(size_);
    const std::shared_ptr<Material> dim = Material::Create("copy")->Copy();
    dim->color = {kBackdropBrightness, kBackdropBrightness, kBackdropBrightness, 1};
    DrawThrough(*dim, backdrop_.texture);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer.Id());
    glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return framed_;
}

// Samples may only be resolved into their own format, which the window's need not be.
void FrameTarget::Present() {
    Resolve();
    const Picture& picture = WithBars();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    CopyFrom(picture.framebuffer, {0, 0}, size_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace spinwright::render
