#pragma once

// The fixed numbers of gyros and their battles.
namespace spinwright::Utility::GyroUtility {

inline constexpr int GYRO_COM_COUNT = 3;
// The tag of the arena's floor.
inline constexpr const char* PLACE_TAG = "place";

// A tilt or a spin this low ends a gyro.
inline constexpr int SLOPE_THRESHOLD = 70;
inline constexpr int ROTATE_THRESHOLD = 1;

// A collision: the push, and what each point of the hitter's attack over the gyro's defence costs.
inline constexpr int THRUST_MAGNITUDE = 120;
inline constexpr float QUALITY_RATIO = 2;
inline constexpr float REFINEMENT_RATIO = 0.1f;
inline constexpr float ATTACK_DEFENCE_2_ROTATE_RATIO = 0.6f;
inline constexpr float ATTACK_DEFENCE_2_SLOPE_RATIO = 0.1f;
inline constexpr float ATTACK_DEFENCE_2_ROTATE_ACCELERATION_RATIO = 1;

// The weights of the attributes in a gyro's own motion.
inline constexpr float QUALITY_2_ROTATE_RATIO = 0.01f;
inline constexpr float BALANCE_RATIO = 0.01f;
inline constexpr float SPEED_2_ROTATE_ACCELERATION_RATIO = 0.1f;
inline constexpr float SPEED_2_ROTATE_ACCELERATION_FOR_TIME_RATIO = 0.1f;
inline constexpr float REFINEMENT_2_VELOCITY_RATIO = 0.01f;
inline constexpr float REFINEMENT_2_ROTATE_RATIO = 0.1f;

}  // namespace spinwright::Utility::GyroUtility
