#pragma once

#include "engine/render/particle_emitter.h"

// Looks for particles and trails, and the effects that several scenes share.
namespace spinwright::art {

enum class Speck {
    // Light: a soft dot, which stretches into a spark, and a four-pointed star.
    Ember,
    Glint,
    // Matter: a puff, a curled shaving, a sharp splinter.
    Dust,
    Shaving,
    Shard,
};

const std::shared_ptr<Material>& MaterialOf(Speck speck);

// A band of light with a white-hot core.
std::shared_ptr<Material> TrailMaterial(Color color);

// Each adds a child with an emitter. Sparks wait for Play; the other two run by themselves.
ParticleEmitter& AddSparkBurst(SceneObject& parent, float reach = 2);
ParticleEmitter& AddGlints(SceneObject& parent, Vec3 half_extent, Color color = Color::Hex(0xffe9b0));
ParticleEmitter& AddFireflies(SceneObject& parent, Vec3 center, Vec3 half_extent);

}  // namespace spinwright::art
