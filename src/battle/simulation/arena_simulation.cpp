/*
 * Moves the gyros around the centre, works out their collisions and lets the spent ones topple.
 * Each fixed step changes a simulated position, CurPosirion, and the scene object then glides
 * after it. A spent gyro is added to pre_die_gyros but also stays in gyros, so it still moves and
 * can still be hit. PlayPreDieAction collects those that have finished falling in die_gyros, and
 * ReportFallen removes them and reports their deaths. The owner must set on_death before the first
 * step, as it has no default.
 */
#include "battle/simulation/arena_simulation.h"

#include "framework/constants/names.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_effect.h"
#include "making/gyro/gyro_info.h"
#include "making/gyro/tuning.h"
#include "platform/log.h"

namespace spinwright {
namespace {

using namespace Utility::GyroUtility;

// How fast an object follows its simulated position.
constexpr float moveSmoothing = 24;
constexpr float kCastHeight = 100;
constexpr int kMostLandingMoves = 8;
constexpr float kLandingMove = 2;

bool IsFloor(const SceneObject& object) {
    return object.Tag() == PLACE_TAG;
}

// Everything that the gyro would touch if it stood at that point.
std::vector<Physics::Hit> CastDownOnto(const GyroController& gyro, Vec3 point) {
    const float length = gyro.TrulyHeight() + kCastHeight;
    // The sphere is a tenth wider than the gyro, so a neighbour within that margin already counts
    // as touching.
    return Physics::SphereCastAll({point + kUp * length, -kUp}, 1.1f * gyro.TrulyRadius(), length);
}

// The height of the given point is ignored: the ray starts at 100 and is 101 long, so it finds
// floor down to a height of -1. Without floor there is no value, which callers must handle.
std::optional<float> FloorHeight(Vec3 point) {
    for (const auto& hit : Physics::RaycastAll({{point.x, kCastHeight, point.z}, -kUp}, kCastHeight + 1)) {
        if (IsFloor(hit.Object())) return hit.point.y;
    }
    return std::nullopt;
}

}  // namespace

// Tries the aimed point and up to eight more, each 2 further along x. With aim.x at 3 and the
// places at 3 and 5 taken, the gyro lands at 7. Where the floor ends the search stops and the last
// point on the floor is kept, even if it is taken; if the aim itself is off the floor, that is the
// centre.
Vec3 ArenaSimulation::GetBornPosition(const SceneObject& gyro, Vec3 aim) const {
    Vec3 settled = rules_.center;
    for (int moves = 0; moves <= kMostLandingMoves; ++moves, aim.x += kLandingMove) {
        const auto height = FloorHeight(aim);
        if (!height) break;
        settled = {aim.x, *height, aim.z};
        bool is_taken = false;
        for (const auto& hit : CastDownOnto(gyro.Require<GyroController>(), aim)) {
            // The wide sphere can meet the floor at another height than the thin ray did, and its
            // contact wins.
            if (IsFloor(hit.Object())) settled.y = hit.point.y;
            is_taken |= !IsFloor(hit.Object()) && &hit.Object() != &gyro;
        }
        if (!is_taken) break;
    }
    return settled;
}

// die_gyros needs no care here: ReportFallen has already emptied it when it calls this, and
// PlayPreDieAction rebuilds it from pre_die_gyros.
void ArenaSimulation::Leave(SceneObject& gyro) {
    std::erase(gyros, Ref(gyro));
    std::erase(pre_die_gyros, Ref(gyro));
}

void ArenaSimulation::Clear() {
    gyros.clear();
    pre_die_gyros.clear();
    die_gyros.clear();
}

void ArenaSimulation::CallGyroCollision(float dt) {
    bool has_rung = false;
    // Runs over a copy, so that a handler called from Advance may change the list.
    for (const auto& gyro : std::vector(gyros)) {
        if (gyro && !Advance(*gyro, dt, has_rung)) break;
    }
    for (const auto& gyro : gyros) {
        if (!gyro) continue;
        // Covers a share of the remaining distance: at a step of 0.02 s that is 0.02 * 24 = 0.48.
        // The clamp keeps a step longer than 1/24 s from overshooting.
        gyro->SetPosition(
            Lerp(gyro->Position(), gyro->Require<GyroController>().CurPosirion, Clamp01(dt * moveSmoothing)));
    }
}

bool ArenaSimulation::Advance(SceneObject& gyro, float dt, bool& has_rung) {
    auto& controller = gyro.Require<GyroController>();
    const Vec3 orbit = CallGyroVelocity(controller);
    Vec3 push(0);
    // Contacts are looked up where the object stands, not at the simulated position it is still
    // following.
    for (const auto& hit : CastDownOnto(controller, gyro.Position())) {
        if (!IsContact(gyro, hit.Object())) continue;
        // Any contact finishes a toppling gyro. isDeath keeps a gyro that is already dead from
        // being reported again, but the pass ends in both cases.
        if (IsToppling(gyro)) {
            if (!gyro.Require<GyroInfo>().isDeath) {
                Log::Info("CallGyroCollision直接判断死亡");
                on_death(gyro);
            }
            return false;
        }
        PlayDamagedSfx(gyro, has_rung);
        // Only this gyro pays for the contact; the other one takes its own loss when its turn
        // comes. A contact without a controller rings but does not push.
        if (const auto* hitter = hit.Object().Get<GyroController>()) push += Hit(controller, *hitter);
    }

    Vec3& position = controller.CurPosirion;
    position += (orbit + push) * dt;
    position.y = FloorHeight(position).value_or(0);
    const bool is_spent =
        controller.Slope() <= SLOPE_THRESHOLD || controller.CurRotateSpeed() <= ROTATE_THRESHOLD;
    // Without the second test a spent gyro would be added to pre_die_gyros again at every step.
    if (is_spent && !IsToppling(gyro)) BeginToppling(controller);
    return true;
}

Vec3 ArenaSimulation::CallGyroVelocity(const GyroController& gyro) const {
    const Vec3 inwards = Normalized(rules_.center - gyro.Object().Position());
    const Vec3 tangent = Normalized(glm::cross(inwards, kUp));
    const Vec3 velocity = inwards * rules_.centripetal_force_magnitude + tangent * gyro.Velocity();
    // Moving from zero towards the velocity by at most gyroMaxVelocity caps its length and keeps
    // its direction. On level ground, a pull of 4 and a speed of 3 give a length of 5, which stays
    // below the default cap of 37.
    return MoveTowards(Vec3(0), velocity, rules_.gyroMaxVelocity);
}

bool ArenaSimulation::IsContact(const SceneObject& gyro, const SceneObject& other) const {
    return &other != &gyro &&
           (rules_.rough_contacts ? !IsFloor(other) : other.Tag() == GameTags::GAME_CONTROLLER);
}

bool ArenaSimulation::IsToppling(SceneObject& gyro) const {
    return std::ranges::count(pre_die_gyros, Ref(gyro)) > 0;
}

void ArenaSimulation::PlayDamagedSfx(SceneObject& gyro, bool& has_rung) const {
    // The flag belongs to the whole pass, so without rough contacts one contact rings per step,
    // whichever gyro it falls to.
    if (std::exchange(has_rung, true) && !rules_.rough_contacts) return;
    const auto& effect = gyro.Require<GyroEffect>();
    effect.PlayCollisionAudio();
    effect.PlayCollisionEffect(gyro);
    on_impact();
}

Vec3 ArenaSimulation::Hit(GyroController& gyro, const GyroController& hitter) const {
    const float thrust = THRUST_MAGNITUDE + (hitter.Quality() - gyro.Quality()) * QUALITY_RATIO -
                         gyro.Refinement() * REFINEMENT_RATIO;
    // An attack of 10 against a defence of 4 gives 6, which adds to the basic losses; 4 against 10
    // gives -6, which is taken off them.
    const float damage = hitter.Attack() - gyro.Defence();
    const float spin_loss = gyro.RotateSpeedForHit() + damage * ATTACK_DEFENCE_2_ROTATE_RATIO;
    const float tilt_loss = gyro.SlopeForHit() + damage * ATTACK_DEFENCE_2_SLOPE_RATIO;
    gyro.SetCurRotateSpeed(gyro.CurRotateSpeed() - spin_loss);
    gyro.SetSlope(gyro.Slope() - tilt_loss);
    // A blow that the defence outweighs spins the gyro up again.
    if (damage < 0)
        gyro.SetRotateAcceleration(gyro.RotateAcceleration() -
                                   damage * ATTACK_DEFENCE_2_ROTATE_ACCELERATION_RATIO);
    if (rules_.logs_losses) {
        Log::Warning("{} 转速损失 {}", gyro.Object().Name(), spin_loss);
        Log::Warning("{} 倾角损失 {}", gyro.Object().Name(), tilt_loss);
    }
    return Normalized(gyro.Object().Position() - hitter.Object().Position()) * thrust;
}

void ArenaSimulation::BeginToppling(GyroController& gyro) {
    if (!rules_.rough_contacts) gyro.Object().Require<GyroEffect>().SetMopEffect(AllEnum::GyroType::Null);
    gyro.SetForceSlope(true);
    pre_die_gyros.emplace_back(gyro.Object());
}

void ArenaSimulation::PlayPreDieAction(float dt) {
    const ToppleRates& rates = rules_.topple;
    // Rebuilt from scratch each frame, so no gyro is listed twice before ReportFallen takes the
    // list.
    die_gyros.clear();
    for (const auto& object : pre_die_gyros) {
        if (!object) continue;
        auto& gyro = object->Require<GyroController>();
        // With the ladder's rates, a tilt of 50 needs (50 - 20) / 60 = 0.5 s to reach 20 and (20 -
        // 2) / 12 = 1.5 s more to end the fall, unless the spin runs out first.
        gyro.SetSlope(gyro.Slope() - (gyro.Slope() <= 20 ? rates.late_tilt : rates.tilt) * dt);
        gyro.SetCurRotateSpeed(gyro.CurRotateSpeed() -
                               (gyro.CurRotateSpeed() <= 200 ? rates.late_spin : rates.spin) * dt);
        if (gyro.Slope() <= rates.fallen_at || gyro.CurRotateSpeed() <= 0) die_gyros.push_back(object);
    }
}

void ArenaSimulation::ReportFallen() {
    // The list is moved out first, because on_death runs outside code that may call Clear. Each
    // gyro leaves before its death is reported, so the handler finds it in none of the lists.
    for (const auto& gyro : std::exchange(die_gyros, {})) {
        if (!gyro) continue;
        Leave(*gyro);
        on_death(*gyro);
    }
}

}  // namespace spinwright
