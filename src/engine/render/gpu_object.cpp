/*
 * Creates and deletes driver objects, using a weak pointer to the current run as the sign that an
 * id is valid.
 */
#include "engine/render/gpu_object.h"

#include <GLES3/gl3.h>

#include "engine/core/per_run.h"

namespace spinwright::render {
namespace {

// Whatever is still held when the run ends goes down with the driver's context.
struct RunToken {
    std::shared_ptr<const void> alive = std::make_shared<bool>();
};

}  // namespace

GpuObject& GpuObject::operator=(const GpuObject& other) {
    // Must come before the kind changes, since the old kind picks the delete call.
    Release();
    kind_ = other.kind_;
    return *this;
}

bool GpuObject::Create() {
    // Expired means never made, released, or made in an earlier run; each calls for a new id.
    if (!run_.expired()) return false;
    run_ = PerRun<RunToken>().alive;
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    }
    return true;
}

void GpuObject::Release() {
    // An id from an ended run may by now name another object in a new context, so it is not
    // deleted.
    if (run_.expired()) return;
    run_.reset();
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    }
}

}  // namespace spinwright::render
