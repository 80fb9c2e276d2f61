/*
 * Draws skins, designs and gyros into cells that share one layout. BuildPropContent names the
 * children and the other functions find them by those names, so both must change together. Each
 * drawing clears the icon first, because a cell may have held something of another kind.
 */
#include "making/widgets/prop_display.h"

#include "art/models/motion.h"
#include "engine/render/mesh_renderer.h"
#include "framework/tools/common_tool.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_res_manager.h"

namespace spinwright {
namespace {

void Caption(SceneObject& cell, const std::string& text, Color text_color, Color accent) {
    auto& label = cell.Child("Text").Require<ui::Text>();
    label.SetText(text);
    label.SetColor(text_color);
    // The frame is optional here, so a cell without one gets only its text coloured.
    if (const auto* frame = cell.Get<ui::CellFrame>()) frame->SetAccent(accent);
}

void Caption(SceneObject& cell, const PropInfoBase& prop) {
    const Color color = CommonTool::GetColorByRarity(prop.RarityType());
    Caption(cell, prop.Name, color, color);
}

}  // namespace

void ClearIcon(SceneObject& icon) {
    if (auto* image = icon.Get<ui::Image>()) image->SetSprite(nullptr);
    // Destruction waits for the end of the frame, so the children leave first.
    for (SceneObject* child : std::vector(icon.Children())) {
        // The loop walks a copy of the list, since taking the parent away removes the child from
        // Children().
        child->SetActive(false);
        child->SetParent(nullptr, Keep::LocalPlacement);
        child->Destroy();
    }
}

void ShowSkinModel(SceneObject& icon, const GyroSkinBaseInfo& skin) {
    ClearIcon(icon);
    icon.SetActive(true);
    SceneObject* model = CommonTool::GetSkinGradeModel(skin.RarityType());
    if (!model) return;
    // Rarity chooses the shape and the skin's own resource the material on it.
    model->Require<MeshRenderer>().material = CommonTool::GetSkinMat(skin.ResName);
    ui::ShowModel(icon, *model, 22);
}

void ShowDesignPicture(SceneObject& icon, int design_id) {
    ClearIcon(icon);
    icon.SetActive(true);
    auto& image = icon.GetOrAdd<ui::Image>();
    image.SetSprite(CommonTool::GetDesginSprite(design_id));
    image.preserve_aspect = true;
    // The picture lies over the cell's button and must not take the taps meant for it.
    image.SetHitTarget(false);
    image.SetEnabled(true);
}

// Returns the spinning model, or null when there is none; the icon is then active but empty.
SceneObject* ShowGyroModel(SceneObject& icon, const std::shared_ptr<UserGyroInfo>& gyro, float spin) {
    ClearIcon(icon);
    icon.SetActive(true);
    SceneObject* model = GenerateManager::Instance().GetGyroModel(gyro);
    if (!model) return nullptr;
    model->Add<art::Spin>(spin);
    ui::ShowModel(icon, *model);
    return model;
}

void BuildPropContent(const ui::Builder& cell) {
    cell.Icon("icon", "", ui::Fill{.left = 18, .right = 18, .top = 16, .bottom = 46});
    cell.Label("Text", "", ui::BottomBand(8, 34, 6),
               theme::kSmall.Outlined(theme::kInk).With(&ui::TextStyle::wrap, false));
    cell.Label("Count", "", ui::TopRight(10, 6), theme::kNumber.Sized(24).Outlined(theme::kInk));
}

void BuildPropCell(ui::Builder& cell) {
    cell.Frame();
    cell.Add<ui::Button>();
    BuildPropContent(cell);
}

void ShowSkinInCell(SceneObject& cell, const GyroSkinBaseInfo& skin) {
    ShowSkinModel(cell.Child("icon"), skin);
    Caption(cell, skin);
}

void ShowDesignInCell(SceneObject& cell, const GyroDesignBaseInfo& design) {
    ShowDesignPicture(cell.Child("icon"), design.ID);
    Caption(cell, design);
}

void ShowEmptyCell(SceneObject& cell, const std::string& text) {
    ClearIcon(cell.Child("icon"));
    // Besides hiding the icon, this is what brings up the plus sign on a tab of the selection
    // screen.
    cell.Child("icon").SetActive(false);
    Caption(cell, text, theme::kMuted, theme::kCellShape.edge);
}

}  // namespace spinwright
