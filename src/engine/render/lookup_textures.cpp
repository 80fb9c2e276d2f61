/*
 * Computes two lookup textures on the CPU, a block of noise and a picture of a lit room as a
 * mirror ball shows it, and binds them for shaders that declare them. Each is filled when a shader
 * first needs it in a run, and stays on its own texture unit.
 */
#include "engine/render/lookup_textures.h"

#include <GLES3/gl3.h>

#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace spinwright::render {
namespace {

constexpr int kNoiseUnit = 1;
constexpr int kNoiseSize = 32;
constexpr int kSurroundingsUnit = 2;
constexpr int kSurroundingsSize = 96;

// A bright pane around a direction; angles are radians of bearing and elevation.
float Pane(Vec2 direction, Vec2 center, Vec2 half_size, float blur) {
    // Each axis fades from half_size - blur to half_size + blur: 0.3 with a blur of 0.08 is full
    // up to 0.22 and gone at 0.38.
    const Vec2 inside =
        1.0f - glm::smoothstep(half_size - blur, half_size + blur, glm::abs(direction - center));
    return inside.x * inside.y;
}

// Warm light in x and cool light in y, from a direction whose z points back at the viewer.
Vec2 RoomLight(Vec3 toward, float blur) {
    // Rounding can push y slightly past 1, where asin gives NaN, hence the clamp. Bearing jumps
    // from pi to -pi directly away from the viewer, and Pane does not wrap, so a pane must either
    // end before that or span the full circle. Those with a half width of 4 do the latter: less
    // the largest doubled blur, 0.72, they still exceed pi.
    const Vec2 at(std::atan2(toward.x, toward.z), std::asin(std::clamp(toward.y, -1.0f, 1.0f)));
    const float warm = 0.05f + 0.85f * Pane(at, {-0.8f, 0.15f}, {0.3f, 1.0f}, blur) +
                       0.3f * Pane(at, {0.55f, 0.1f}, {0.12f, 1.1f}, blur) +
                       0.25f * Pane(at, {-1.9f, 0}, {0.2f, 0.9f}, blur) +
                       0.3f * Pane(at, {0, 1.3f}, {4, 0.4f}, blur * 2) +
                       0.16f * Pane(at, {0, -1.0f}, {4, 0.5f}, blur * 2);
    const float cool = 0.06f + 0.8f * Pane(at, {1.85f, 0.3f}, {0.35f, 0.9f}, blur) +
                       0.2f * glm::smoothstep(-blur, blur + 0.2f, at.y);
    return {warm, cool};
}

// Red and green hold the sharp reflection, blue and alpha the blurred one.
void UploadSurroundings() {
    std::vector<Pixel> ball;
    for (int i = 0; i < kSurroundingsSize * kSurroundingsSize; ++i) {
        // Samples pixel centres, so the 96 columns run from about -0.99 to 0.99.
        const Vec2 spot =
            (Vec2(i % kSurroundingsSize, i / kSurroundingsSize) + 0.5f) * (2.0f / kSurroundingsSize) - 1.0f;
        // Corners outside the ball take the normal of the nearest rim point, so filtering at the
        // rim blends in no foreign colour.
        const Vec3 normal = glm::normalize(Vec3(spot, std::sqrt(std::max(0.0f, 1 - glm::dot(spot, spot)))));
        const Vec3 toward = glm::reflect(-kForward, normal);
        const Vec2 sharp = RoomLight(toward, 0.08f), blurred = RoomLight(toward, 0.36f);
        ball.push_back(ToPixel({sharp.x, sharp.y, blurred.x, blurred.y}));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSurroundingsSize, kSurroundingsSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, ball.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UploadNoise() {
    // The fixed seed repeats the same noise in each run.
    RandomSource random(7);
    std::vector<std::uint8_t> values(kNoiseSize * kNoiseSize * kNoiseSize * 4);
    for (auto& value : values) value = static_cast<std::uint8_t>(random.Range(0, 256));
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 values.data());
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void BindTable(GpuObject& texture, GLenum target, int unit, void (*upload)()) {
    // Create also returns true in a new run, whose texture starts empty and needs its upload
    // again.
    const bool fresh = texture.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture.Id());
    // The upload writes to whatever is bound on the active unit, so it has to follow the bind.
    if (fresh) upload();
    // Code that binds a texture without choosing a unit relies on unit 0 being active.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void LookupTextures::BindFor(const Shader& shader) {
    if (shader.Has("u_noise")) {
        BindTable(noise_, GL_TEXTURE_3D, kNoiseUnit, UploadNoise);
        shader.Set("u_noise", kNoiseUnit);
    }
    if (shader.Has("u_surroundings")) {
        BindTable(surroundings_, GL_TEXTURE_2D, kSurroundingsUnit, UploadSurroundings);
        shader.Set("u_surroundings", kSurroundingsUnit);
    }
}

}  // namespace spinwright::render
