#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace spinwright {

// How an emitter's particles are born and live. Each particle draws its own value from every pair.
struct ParticleSettings {
    // Particles a second while playing, and particles at once when play starts.
    float rate = 0;
    int burst = 0;
    bool play_on_enable = false;

    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{0.1f, 0.1f};
    // Degrees a second.
    Vec2 spin{0, 0};
    Color color = kWhite;
    Color other_color = color;

    // They start within this box around the emitter and fly within `spread` degrees of the direction.
    Vec3 half_extent{0};
    Vec3 direction = kUp;
    float spread = 180;
    Vec3 gravity{0};
    // The rate at which speed is lost, per second.
    float drag = 0;

    // The factor on the size at the end of life, and the shares of life spent fading in and out.
    float end_size = 1;
    float fade_in = 0;
    float fade_out = 0.4f;
    // Above zero, a particle is a streak as long as the way it flies in that many seconds.
    float stretch = 0;
    // Whether particles move and scale with the emitter, as they should inside a widget.
    bool follow_emitter = false;
};

// Small cards that face the camera: chips, dust, sparks and glints.
class ParticleEmitter : public Drawable {
public:
    static constexpr int kMostParticles = 600;

    explicit ParticleEmitter(ParticleSettings behaviour = {}, std::shared_ptr<Material> look = nullptr);

    ParticleSettings settings;

    // Fires the burst and starts the stream.
    void Play();
    // Ends the stream; the particles in the air live on.
    void Stop() { playing_ = false; }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    const Mesh* Geometry(const Viewpoint& viewpoint) override;
    Mat4 GeometryToWorld() const override { return Mat4(1); }

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin, lifetime;
        float age = 0;
    };

    std::vector<Particle> particles_;
    RandomSource random_;
    Mesh cards_;
    float owed_ = 0;
    bool playing_ = false;
};

// These reach every emitter on the object and below it.
void PlayParticles(SceneObject& effect);
void StopParticles(SceneObject& effect);

}  // namespace spinwright
