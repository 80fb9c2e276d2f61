#pragma once

#include <functional>
#include <vector>

#include "engine/physics/physics.h"

namespace spinwright {

class GyroController;

// How fast a toppling gyro loses its tilt and its spin, each a second.
struct ToppleRates {
    // Above a tilt of 20 and below it, and the tilt at which the fall is over.
    float tilt, late_tilt, fallen_at;
    // Above a spin of 200 and below it.
    float spin, late_spin;
};

// Where the kinds of battle differ.
struct SimulationRules {
    Vec3 center{0};
    float centripetal_force_magnitude = 4;
    float gyroMaxVelocity = 37;
    ToppleRates topple{};
    bool logs_losses = false;
    // Anything but the floor is a contact, each one rings, and a toppling gyro keeps its trail.
    bool rough_contacts = false;
};

// Gyros that circle the arena's centre, collide and topple. Whoever owns it decides when it runs and what a
// death means.
class ArenaSimulation {
public:
    explicit ArenaSimulation(const SimulationRules& rules) : rules_(rules) {}

    // Where a gyro that aims at that point lands: further along x while the place is taken, but always on
    // the floor.
    Vec3 GetBornPosition(const SceneObject& gyro, Vec3 aim) const;
    // The gyro takes part from now on.
    void Join(SceneObject& gyro) { gyros.emplace_back(gyro); }
    void Leave(SceneObject& gyro);
    void Clear();

    // Each fixed step: the collision pass, after which the objects follow their simulated positions.
    void CallGyroCollision(float dt);
    // Each frame: the toppling gyros fall further.
    void PlayPreDieAction(float dt);
    // After each frame: those whose fall is over leave and die.
    void ReportFallen();

    // A toppling gyro was hit or has fallen. This can come more than once for a gyro.
    std::function<void(SceneObject&)> on_death;
    // The first contact of a step.
    std::function<void()> on_impact = [] {};

    // In the order they landed, began to topple, and finished falling.
    std::vector<Ref<SceneObject>> gyros, pre_die_gyros, die_gyros;

private:
    Vec3 CallGyroVelocity(const GyroController& gyro) const;
    bool IsContact(const SceneObject& gyro, const SceneObject& other) const;
    bool IsToppling(SceneObject& gyro) const;
    // False when the pass has to end here.
    bool Advance(SceneObject& gyro, float dt, bool& has_rung);
    // Takes its toll of the gyro, and returns the push.
    Vec3 Hit(GyroController& gyro, const GyroController& hitter) const;
    void PlayDamagedSfx(SceneObject& gyro, bool& has_rung) const;
    void BeginToppling(GyroController& gyro);

    SimulationRules rules_;
};

}  // namespace spinwright
