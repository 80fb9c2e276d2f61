#pragma once

#include <memory>

namespace spinwright::render {

// Owns one object of the graphics driver. The object is made on first use, so that a run which never
// draws pays nothing, and counts as gone once the run that made it has ended.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Program, Framebuffer, Renderbuffer };

    explicit GpuObject(Kind kind) : kind_(kind) {}
    // A copy starts without an object, and makes its own when it is drawn.
    GpuObject(const GpuObject& other) : kind_(other.kind_) {}
    GpuObject& operator=(const GpuObject& other);
    ~GpuObject() { Release(); }

    // Makes the object if there is none, and returns true when it did.
    bool Create();
    void Release();
    unsigned Id() const { return id_; }

private:
    Kind kind_;
    unsigned id_ = 0;
    std::weak_ptr<const void> run_;
};

}  // namespace spinwright::render
