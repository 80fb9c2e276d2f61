/*
 * Simulates short-lived particles on the CPU and turns them into cards that face the camera. Play
 * fires a burst and lets OnLateFrame add a steady stream; each late frame moves and ages the
 * living, drops the expired and then emits new ones. Geometry rebuilds the emitter's one card mesh
 * for the viewpoint that asks, so a pass has to draw it before another viewpoint asks. With
 * follow_emitter the particles live in the emitter's space, otherwise in world space from birth.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace spinwright {
namespace {

// Successive emitters take 1, 2, 3 and so on as seeds, so that they do not all start from the same
// one.
struct Seeds {
    std::uint64_t next = 1;
};

Vec3 DirectionInCone(RandomSource& random, Vec3 axis, float degrees) {
    // Equal steps of the cosine cover equal areas of a sphere, so directions spread evenly instead
    // of crowding round the axis. 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, the whole
    // sphere.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec2 aside = Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(0.0f, 1 - along * along));
    return Quat(kForward, Normalized(axis)) * Vec3(aside, along);
}

float Ramp(float share, float length) {
    // Without a length there is no fade, and nothing to divide by.
    return length > 0 ? Clamp01(share / length) : 1;
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings behaviour, std::shared_ptr<Material> look)
    : settings(behaviour), random_(PerRun<Seeds>().next++) {
    material = std::move(look);
}

void ParticleEmitter::Play() {
    playing_ = settings.rate > 0;
    Emit(settings.burst);
}

void ParticleEmitter::Emit(int count) {
    const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    // Particles beyond the cap are dropped, not saved for later.
    for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
        const Vec3 heading = DirectionInCone(random_, settings.direction, settings.spread);
        // The floor under lifetime lets Geometry divide by it.
        Particle particle{
            .position = Vec3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})} * settings.half_extent,
            .velocity = heading * draw(settings.speed),
            .color = Lerp(settings.color, settings.other_color, random_.Value()),
            .size = draw(settings.size),
            .angle = settings.spin == Vec2(0) ? 0 : draw({0, 360}),
            .spin = draw(settings.spin),
            .lifetime = std::max(draw(settings.lifetime), 0.001f)};
        if (!settings.follow_emitter) {
            particle.position = Object().ToWorld(particle.position);
            particle.velocity = Object().Rotation() * particle.velocity;
        }
        particles_.push_back(particle);
    }
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    if (settings.play_on_enable) Play();
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    Stop();
    particles_.clear();
}

void ParticleEmitter::OnLateFrame() {
    const float seconds = GameTime::Delta();
    // Exponential decay takes the same share of speed however the time is cut into frames.
    const float kept_speed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept_speed + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_) return;
    // Fractions carry over: at 30 a second and 0.016 seconds a frame, 0.48 is owed, then 0.96,
    // then 1.44, which emits one and keeps 0.44.
    owed_ += settings.rate * seconds;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
}

const Mesh* ParticleEmitter::Geometry(const Viewpoint& viewpoint) {
    const Mat4 to_world = settings.follow_emitter ? Object().WorldMatrix() : Mat4(1);
    const float scale = glm::length(Vec3(to_world[0]));
    const glm::mat2x3 on_screen(viewpoint.right, viewpoint.up);
    cards_.Clear();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        Vec2 half(particle.size * Lerp(1.0f, settings.end_size, life) * scale / 2);
        float angle = glm::radians(particle.angle);
        if (settings.stretch > 0) {
            // A vector times this matrix gives its parts along the screen's right and up; the
            // matrix times such a pair, as below, leads back to world space.
            const Vec2 motion = glm::mat3(to_world) * particle.velocity * on_screen;
            angle = std::atan2(motion.y, motion.x);
            half.x += glm::length(motion) * settings.stretch / 2;
        }
        const Vec2 along(std::cos(angle), std::sin(angle));
        const float alpha =
            particle.color.a * Ramp(life, settings.fade_in) * Ramp(1 - life, settings.fade_out);
        cards_.AddCard(TransformPoint(to_world, particle.position), on_screen * along * half.x,
                       on_screen * Vec2(-along.y, along.x) * half.y, particle.color.WithAlpha(alpha));
    }
    return &cards_;
}

void PlayParticles(SceneObject& effect) {
    for (auto* emitter : effect.GetAllInTree<ParticleEmitter>()) emitter->Play();
}

void StopParticles(SceneObject& effect) {
    for (auto* emitter : effect.GetAllInTree<ParticleEmitter>()) emitter->Stop();
}

}  // namespace spinwright
