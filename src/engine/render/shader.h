#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace spinwright {

// The program made of assets/shaders/<name>.frag and <name>.vert, or standard.vert when there is no
// such file. Sources leave out the version and precision lines, and may #include "another.glsl".
class Shader {
public:
    // This run's one shader of that name. It is compiled when it is first used.
    static std::shared_ptr<Shader> Named(const std::string& name);

    explicit Shader(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Makes it the current program. A source that does not compile is logged as a fault, once, and
    // the answer is false.
    bool Use();

    // These need the shader to be in use, and ignore a uniform that it does not have.
    bool Has(std::string_view uniform) const { return Location(uniform) >= 0; }
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, Color value) const { Set(uniform, value.AsVec4()); }
    void Set(std::string_view uniform, const Mat4& value) const;
    void Set(std::string_view uniform, std::span<const Vec4> values) const;

private:
    void Link();
    int Location(std::string_view uniform) const;

    std::string name_;
    render::GpuObject program_{render::GpuObject::Kind::Program};
    bool linked_ = false;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace spinwright
