/*
 * Shows the picked parts as a turning stack. OnCreate makes three hidden parts, and each design
 * that arrives reshapes one of them, shows it and places the whole stack anew, since a change of
 * height shifts the parts above.
 */
#include "making/scene/preview_rig.h"

#include "art/models/motion.h"
#include "engine/scene/world.h"
#include "framework/tools/common_tool.h"
#include "making/gyro/gyro_templates.h"
#include "making/gyro/gyro_utility.h"

namespace spinwright {
namespace {

// The parts hover a little apart, and one without a design keeps a place free.
constexpr float kGap = 0.03f, kUsualHeight = 0.34f;

}  // namespace

PreviewRig* PreviewRig::OfScene() {
    return World::Get().FindComponent<PreviewRig>();
}

void PreviewRig::OnCreate() {
    Object().Add<art::Spin>(40);
    // The order sets the part numbers that the setters take: 0 is the top one.
    for (int index = 0; const char* name : {"gyro_com_up", "gyro_com_center", "gyro_com_down"}) {
        GenerateGyro& part = AddTurnedPart(Object().AddChild(name));
        part.IsInBattle = true;
        parts_[index++] = part;
    }
    Clear();
}

void PreviewRig::Clear() {
    for (const auto& part : parts_) part->Object().SetActive(false);
}

void PreviewRig::SetComSkinView(int part, const GyroSkinBaseInfo& skin) {
    parts_.at(part)->Object().Require<MeshRenderer>().material = CommonTool::GetSkinMat(skin.ResName);
}

void PreviewRig::SetComDesignView(int part, const GyroDesignBaseInfo& design) {
    using namespace Utility::GyroUtility;
    parts_.at(part)->CreateGyroByJson(design.ComJson);
    parts_[part]->Object().SetActive(true);

    float top = 0;
    for (auto next = parts_.rbegin(); next != parts_.rend(); ++next) {
        const GenerateGyro& each = **next;
        const float down = GetHeightDiff(each.GenerateInfo, HEIGHT_DIFF_TYPE::down);
        const float height =
            each.TotalHeight() - down - GetHeightDiff(each.GenerateInfo, HEIGHT_DIFF_TYPE::up);
        // A bottom part of total height 0.4 with differences of 0.05 at both ends goes to -0.05
        // and adds 0.3, so with the gap the next one starts at 0.33.
        each.Object().SetLocalPosition({0, top - down, 0});
        top += (each.Object().IsActive() ? height : kUsualHeight) + kGap;
    }
}

}  // namespace spinwright
