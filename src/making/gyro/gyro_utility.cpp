/*
 * Turns part profiles, taken from records, design tables or folders, into gyros. Whole gyros go
 * through one stacking step, which checks the profiles and strips their loose rings first, then
 * instantiates the root and piles the parts up from the lowest. Empty stretches at the ends of a
 * profile are trimmed from the pile, and a part is given its trimmed height only in that step. A
 * washer is added once both of its neighbours are placed, because it is measured from their
 * positions.
 */
#include "making/gyro/gyro_utility.h"

#include <filesystem>

#include "art/materials/paints.h"
#include "art/models/model.h"
#include "art/models/shapes.h"
#include "data/tables/static_data_root.h"
#include "framework/constants/assets_path.h"
#include "framework/resources/res_manager.h"
#include "framework/tools/common_tool.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/gyro_templates.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace spinwright::Utility::GyroUtility {
namespace {

namespace fs = std::filesystem;
using Ring = PartProfile::Ring;
// The texts of the up, centre and down profiles.
using ProfileTexts = std::array<std::string, GYRO_COM_COUNT>;

SceneObject& CreatePart(SceneObject* parent, PartProfile profile, int idx) {
    SceneObject& object = Instantiate(*ResManager::Instance().GetPrefab(PartTemplatePath(idx)));
    auto& part = object.Require<GenerateGyro>();
    part.IsInBattle = true;
    part.GenerateInfo = std::move(profile);
    part.CreateByInfo();
    object.SetParent(parent);
    return object;
}

// `designs` holds the text of each part's design, or nothing where it is not known.
SceneObject* Stack(const ProfileTexts& texts, const ProfileTexts& designs, const std::string& gyro_name) {
    std::array<PartProfile, GYRO_COM_COUNT> profiles;
    for (int idx = 0; idx < GYRO_COM_COUNT; ++idx) {
        profiles[idx] = PartProfile::TryParse(texts[idx]).value_or(PartProfile{});
        // The profiles are checked before anything is instantiated, so a bad one leaves no
        // half-built gyro in the scene. Unreadable text and a profile without rings end up the
        // same here.
        if (profiles[idx].rings.empty()) {
            Log::Error("Cannot build {}: part {} has no readable profile", gyro_name, idx + 1);
            return nullptr;
        }
        // Carved before the bench let such pieces fall, or elsewhere.
        DropCutAway(profiles[idx]);
        if (const auto design = PartProfile::TryParse(designs[idx]); design && !design->rings.empty())
            DropCutFree(profiles[idx], *design);
    }

    SceneObject& gyro = Instantiate(*ResManager::Instance().GetPrefab(kGyroTemplatePath));
    SceneObject* below = nullptr;
    float top = 0;
    // Goes from the down part to the up part; `top` is the height at which the next trimmed part
    // starts. A first part of total height 0.5, with 0.1 empty below and 0.05 above, is placed at
    // -0.1 and adds 0.35, so the next one starts at 0.35.
    for (int idx = GYRO_COM_COUNT - 1; idx >= 0; --idx) {
        const float down = GetHeightDiff(profiles[idx], HEIGHT_DIFF_TYPE::down);
        const float up = GetHeightDiff(profiles[idx], HEIGHT_DIFF_TYPE::up);
        SceneObject& object = CreatePart(&gyro.Child("Gyro"), profiles[idx], idx);
        auto& part = object.Require<GenerateGyro>();
        object.SetPosition({0, top - down, 0});
        part.TrulyHeight = part.TotalHeight() - down - up;
        top += part.TrulyHeight;
        // Needs the position set above, since the groove is measured between the two placed parts.
        if (below) AddWasher(*below, object);
        below = &object;
    }
    return &gyro;
}

// The height of that end, and of the last empty ring before the solid as seen from there; or the end's own
// height again when the solid begins at once.
std::pair<float, float> SolidEdge(const PartProfile& profile, HEIGHT_DIFF_TYPE end) {
    // The copy is sorted from the wanted end, as the profile's own order is not relied on. There
    // has to be at least one ring; the callers check that.
    std::vector<Ring> rings = profile.rings;
    std::ranges::sort(rings, {}, &Ring::height);
    if (end == HEIGHT_DIFF_TYPE::up) std::ranges::reverse(rings);

    float edge = rings.front().height;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        // Only the next ring is tested here, so a lone solid ring at the very end is passed over:
        // radii 0.3, 0, 0.2 at heights 0, 0.1, 0.2 give the edge 0.1. With no solid further on,
        // the edge stays at the end.
        if (rings[i + 1].radius == 0) continue;
        if (rings[i].radius == 0) edge = rings[i].height;
        break;
    }
    return {rings.front().height, edge};
}

// The ring where the part's solid begins, as seen from that end.
std::optional<Ring> OuterSolidRing(const PartProfile& profile, HEIGHT_DIFF_TYPE end) {
    if (profile.rings.empty()) return std::nullopt;
    const float trim = GetHeightDiff(profile, end);
    const float top = std::ranges::max(profile.rings, {}, &Ring::height).height;
    const auto depth = [&](const Ring& ring) {
        return end == HEIGHT_DIFF_TYPE::up ? top - ring.height : ring.height;
    };
    std::optional<Ring> outer;
    for (const Ring& ring : profile.rings) {
        // Rings within the trimmed stretch are skipped, so a lone ring freed at the end does not
        // count as the start of the solid.
        if (ring.radius > 0 && depth(ring) >= trim && (!outer || depth(ring) < depth(*outer))) outer = ring;
    }
    return outer;
}

}  // namespace

float GetHeightDiff(const PartProfile& profile, HEIGHT_DIFF_TYPE type) {
    if (profile.rings.empty()) return 0;
    const auto [end, edge] = SolidEdge(profile, type);
    // Heights count from the part's foot, so at the down end the edge is already the length; at
    // the up end, an end at 0.5 and an edge at 0.4 give 0.1.
    return type == HEIGHT_DIFF_TYPE::up ? end - edge : edge;
}

bool DropCutAway(PartProfile& profile) {
    if (profile.rings.empty()) return false;
    const float lowest = SolidEdge(profile, HEIGHT_DIFF_TYPE::down).second;
    const float highest = SolidEdge(profile, HEIGHT_DIFF_TYPE::up).second;
    const auto beyond = [&](const Ring& ring) {
        return ring.radius != 0 && (ring.height < lowest || ring.height > highest);
    };
    const auto solid = [&](const Ring& ring) { return ring.radius != 0 && !beyond(ring); };
    // Radii 0.3, 0, 0.2, 0.2 from the foot up lose the first ring. Radii 0.3, 0, 0.3 stay as they
    // are, because each end ring lies beyond the edge seen from its own end and nothing would be
    // left.
    if (std::ranges::none_of(profile.rings, beyond) || std::ranges::none_of(profile.rings, solid))
        return false;
    for (Ring& ring : profile.rings) {
        if (beyond(ring)) ring.radius = 0;
    }
    return true;
}

bool DropCutFree(PartProfile& profile, const PartProfile& design) {
    // Pointers let the rings be walked by height and emptied in place, without changing the
    // profile's order.
    std::vector<Ring*> rings;
    for (Ring& ring : profile.rings) {
        if (ring.height != PartProfile::kScoreKey) rings.push_back(&ring);
    }
    std::ranges::sort(rings, {}, [](const Ring* ring) { return ring->height; });
    std::vector<Ring*> loose;
    bool kept = false;
    for (auto piece = rings.begin(); piece != rings.end();) {
        // An empty ring ends a piece and belongs to none. Two in a row give a piece without rings,
        // which adds nothing to either outcome.
        const auto end = std::find_if(piece, rings.end(), [](const Ring* ring) { return ring->radius == 0; });
        const bool meets =
            std::any_of(piece, end, [&](const Ring* ring) { return design.RadiusAt(ring->height) != 0; });
        if (meets)
            kept = true;
        else
            loose.insert(loose.end(), piece, end);
        piece = end == rings.end() ? end : std::next(end);
    }
    if (!kept || loose.empty()) return false;
    for (Ring* ring : loose) ring->radius = 0;
    return true;
}

SceneObject* BulidUserGyro(const UserGyroInfo& info) {
    const std::string name = fmt::format("gyro {}", info.ID);
    const auto parts = info.Parts();
    // Done before anything is built, so a missing skin leaves no object behind and the skins can
    // be used directly below.
    for (int idx = 0; idx < GYRO_COM_COUNT; ++idx) {
        if (!parts[idx]->SkinBaseInfo || !parts[idx]->SkinBaseInfo->BaseInfo()) {
            Log::Error("Cannot build {}: part {} has no known skin", name, idx + 1);
            return nullptr;
        }
    }
    ProfileTexts texts, designs;
    for (int idx = 0; idx < GYRO_COM_COUNT; ++idx) {
        texts[idx] = parts[idx]->comJson;
        const auto& design = parts[idx]->DesignBaseInfo;
        // An unknown design is no error; that part simply goes without the check against it.
        if (design && design->BaseInfo()) designs[idx] = design->BaseInfo()->ComJson;
    }
    SceneObject* gyro = Stack(texts, designs, name);
    for (int idx = 0; gyro && idx < GYRO_COM_COUNT; ++idx) {
        PartOf(*gyro, idx).Require<MeshRenderer>().material =
            CommonTool::GetSkinMat(parts[idx]->SkinBaseInfo->BaseInfo()->ResName);
    }
    return gyro;
}

SceneObject* BuildEnemyGyroByInfo(const GyroBaseInfo& baseInfo) {
    const auto profile = [](const GyroComBaseInfo& part) {
        const auto design = StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(part.DesignID);
        return design ? design->ComJson : "";
    };
    return Stack(
        {profile(baseInfo.ComBaseInfo1), profile(baseInfo.ComBaseInfo2), profile(baseInfo.ComBaseInfo3)}, {},
        fmt::format("enemy gyro {}", baseInfo.ID));
}

SceneObject* CreateGyroModel(const UserGyroInfo& info) {
    SceneObject* gyro = BulidUserGyro(info);
    if (!gyro) return nullptr;
    for (GenerateGyro* part : gyro->GetAllInTree<GenerateGyro>()) part->SetEnabled(false);
    return gyro;
}

SceneObject& PartOf(const SceneObject& gyro, int index) {
    return gyro.Child(fmt::format("Gyro/gyro_com{}(Clone)", index + 1));
}

void AddWasher(SceneObject& lower, const SceneObject& upper) {
    const auto top = OuterSolidRing(lower.Require<GenerateGyro>().GenerateInfo, HEIGHT_DIFF_TYPE::up);
    const auto bottom = OuterSolidRing(upper.Require<GenerateGyro>().GenerateInfo, HEIGHT_DIFF_TYPE::down);
    if (!top || !bottom) return;
    // With the lower part at 0 and its solid ending at 0.4, and the upper part at 0.4 with its
    // solid starting at 0.1, the groove is 0.5 - 0.4 = 0.1.
    const float groove = upper.Position().y + bottom->height - (lower.Position().y + top->height);
    if (groove < 0.001f) return;
    // The smaller radius, so that the washer sticks out past neither part.
    const float radius = std::min(top->radius, bottom->radius);
    art::Model washer;
    washer.Add(art::Cylinder(radius, groove, 0, lower.Require<GenerateGyro>().details), art::paint::kBrass);
    // A child of the lower part under this name, which is where the melt looks for it to hide it.
    washer.Place(lower, kWasherName, {.at = {0, top->height, 0}});
}

SceneObject& CreateGyroComByJson(SceneObject* parent, const std::string& comJson, int idx) {
    return CreatePart(parent, PartProfile::Parse(comJson), idx);
}

SceneObject& CreateGyroComModel(SceneObject* parent, const std::string& comJson) {
    SceneObject& part = CreateGyroComByJson(parent, comJson, 1);
    part.Require<GenerateGyro>().SetEnabled(false);
    return part;
}

std::string Save2Json(const std::string& path, const PartProfile& profile) {
    using platform::Json;
    // Two parallel lists: the height at one index in `keys` goes with the radius at the same index
    // in `values`.
    Json keys = Json::Array(), values = Json::Array();
    for (const Ring& ring : profile.rings) {
        keys.Append(ring.height);
        values.Append(ring.radius);
    }
    std::string text = Json::Object({{"keys", keys}, {"values", values}}).Dump();
    platform::SaveFile(path, text);
    return text;
}

PartProfile Load2Json(const std::string& path) {
    const auto text = platform::ReadFile(path);
    if (!text) throw platform::FileError(path + ": no such file");
    return PartProfile::Parse(*text);
}

int GetGyroCount() {
    const fs::path folder = AssetsPath::PersPath::GYRO_INFO_PERSISTENT_DIR();
    // Iterating a folder that does not exist would throw.
    fs::create_directories(folder);
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder),
                                                  [](const auto& entry) { return entry.is_directory(); }));
}

SceneObject* BulidGyro(const std::string& gyro_dir) {
    ProfileTexts texts;
    for (int idx = 0; idx < GYRO_COM_COUNT; ++idx) {
        // These files count from 0, gyro_com0 to gyro_com2, unlike the templates, which count from
        // 1.
        const auto text = platform::ReadFile(fmt::format("{}/gyro_com{}.json", gyro_dir, idx));
        if (!text) {
            Log::Error("build fail！ json file error !");
            return nullptr;
        }
        texts[idx] = *text;
    }
    return Stack(texts, {}, gyro_dir);
}

}  // namespace spinwright::Utility::GyroUtility
