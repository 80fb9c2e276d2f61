#pragma once

#include <array>
#include <string>

#include "data/records/part_profile.h"
#include "data/records/user_gyro_info.h"
#include "data/tables/rows.h"
#include "engine/scene/scene_object.h"
#include "making/gyro/tuning.h"

// Builds gyros out of part profiles. Scoring is in scoring.h, pictures are in silhouette.h.
namespace spinwright::Utility::GyroUtility {

enum class HEIGHT_DIFF_TYPE { up = 1, down = 2 };

// The empty stretch at that end of a part, up to the last empty ring before its solid.
float GetHeightDiff(const PartProfile& profile, HEIGHT_DIFF_TYPE type);
// Empties what lies beyond those stretches: a lone ring that a cut through the axis has freed at an end.
// The trims leave it out of the solid, and so it falls away; they trim the same afterwards. A part is never
// emptied whole. Says whether anything fell.
bool DropCutAway(PartProfile& profile);
// Empties every piece that lies wholly where the design has no solid, a run of solid rings at whose every
// height the design's radius is 0: a cut through the axis has freed it from the part, and it falls away. A
// piece that meets the design's solid anywhere stays, so a part carved to its design keeps all of it, and a
// part is never emptied whole. Says whether anything fell.
bool DropCutFree(PartProfile& profile, const PartProfile& design);

// A new gyro with its tip on the origin and its battle components switched off. When a part is missing or its
// profile is empty or unreadable, each of these logs why and gives null.
SceneObject* BulidUserGyro(const UserGyroInfo& info);
// Sets no materials.
SceneObject* BuildEnemyGyroByInfo(const GyroBaseInfo& baseInfo);
// With every behaviour off.
SceneObject* CreateGyroModel(const UserGyroInfo& info);

// Part 0 (up), 1 (centre) or 2 (down) of a built gyro.
SceneObject& PartOf(const SceneObject& gyro, int index);

// Hides the groove between two stacked parts, where one of them tapers to its empty ring, behind a brass
// washer.
void AddWasher(SceneObject& lower, const SceneObject& upper);

// A single part at the world's origin. These throw for a profile that cannot be read.
SceneObject& CreateGyroComByJson(SceneObject* parent, const std::string& comJson, int idx);
SceneObject& CreateGyroComModel(SceneObject* parent, const std::string& comJson);

// Gyros kept as folders of three profile files.
std::string Save2Json(const std::string& path, const PartProfile& profile);
PartProfile Load2Json(const std::string& path);
int GetGyroCount();
SceneObject* BulidGyro(const std::string& gyro_dir);

}  // namespace spinwright::Utility::GyroUtility
