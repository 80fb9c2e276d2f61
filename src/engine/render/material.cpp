#include "engine/render/material.h"

#include <GLES3/gl3.h>

namespace spinwright {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

bool marks_sharp_pixels = false;

}  // namespace

std::shared_ptr<Material> Material::Create(const std::string& shader, Blend blend) {
    auto material = std::make_shared<Material>();
    material->name = shader;
    material->shader = Shader::Named(shader);
    material->blend = blend;
    if (blend != Blend::Opaque) {
        material->cull = Cull::None;
        material->depth_write = false;
        material->queue = kTransparentQueue;
    }
    return material;
}

std::shared_ptr<Material> Material::Unlit(Color color, Blend blend, std::shared_ptr<Texture> texture) {
    auto material = Create("unlit", blend);
    material->color = color;
    material->texture = std::move(texture);
    return material;
}

float Material::GetFloat(const std::string& uniform) const {
    const auto found = values_.find(uniform);
    const float* value = found == values_.end() ? nullptr : std::get_if<float>(&found->second);
    return value ? *value : 0;
}

bool Material::Apply(float opacity) const {
    if (!shader || !shader->Use()) return false;
    shader->Set("u_color", color);
    // Shaders write premultiplied colour, so light is added by covering nothing of what lies behind.
    shader->Set("u_opacity", Vec2(opacity, blend == Blend::Additive ? 0 : opacity));
    for (const auto& [uniform, value] : values_) {
        std::visit([this, name = std::string_view(uniform)](auto held) { shader->Set(name, held); }, value);
    }
    (texture ? texture : Texture::White())->Bind();

    Switch(GL_BLEND, blend != Blend::Opaque || opacity < 1);
    // Alpha is left at 1 by everything else. A sharp material clears it wherever it draws, however faintly,
    // so that text, which draws the pixels beside its strokes too, marks the pixels beside a stroke as well.
    const bool marks = sharp && marks_sharp_pixels;
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, marks ? GL_ZERO : GL_ONE,
                        marks ? GL_ZERO : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, cull != Cull::None);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, depth_test);
    glDepthMask(depth_write);
    return true;
}

void Material::MarkSharpPixels(bool on) {
    marks_sharp_pixels = on;
}

}  // namespace spinwright
