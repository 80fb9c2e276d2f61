#pragma once

#include <string>

#include "framework/constants/all_enum.h"

namespace spinwright {

class GenerateGyro;
class SceneObject;

inline constexpr const char* kGyroTemplatePath = "Prefabs/GyroController";
inline constexpr const char* kWasherName = "Washer";

// The template of the up (0), centre (1) or down (2) part.
std::string PartTemplatePath(int index);
std::string GradeModelPath(AllEnum::RarityType rarity);

// Makes the object a turned part of the game's size, 1 wide and 0.5 high, in plain wood.
GenerateGyro& AddTurnedPart(SceneObject& object);

// The gyro, its parts and the four grade models.
void RegisterGyroTemplates();

}  // namespace spinwright
