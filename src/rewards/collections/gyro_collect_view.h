#pragma once

#include "data/records/user_gyro_info.h"
#include "making/widgets/keyed_cells.h"
#include "making/widgets/radar_controller.h"
#include "rewards/collections/collection_parts.h"

namespace spinwright {

class IGyroCollectView : public IWidgetView {
public:
    // Binds a handler to the end of an edit of the input field of that name.
    virtual void OnEndAction(const std::string& name, std::function<void(const std::string&)> action) = 0;
    // Empties the six part tabs and hides the name field.
    virtual void DefaultSelect() = 0;
    virtual void SetGyroPreViewPos(SceneObject& currentGyro) = 0;
    virtual void RecycleAllGrid() = 0;
    // Shows the gyro's cell with its name.
    virtual SceneObject& SetGridInfo(const UserGyroInfo& info) = 0;
    virtual void UpdateRadarInfo(const GyroAttribute& attribute, float durabilityValue) = 0;
    virtual void SetGyroSkinAndDesginInfo(const UserGyroInfo& info) = 0;
    virtual void SetGyroName(const std::string& Name) = 0;
    virtual void ActiveNameInputField() = 0;

protected:
    ~IGyroCollectView() = default;
};

// The player's gyros: a list of names, and the selected one on the pedestal between its designs and skins.
class GyroCollectView : public WidgetView<IGyroCollectView> {
public:
    void OnEndAction(const std::string& name, std::function<void(const std::string&)> action) override;
    void DefaultSelect() override;
    void SetGyroPreViewPos(SceneObject& currentGyro) override;
    void RecycleAllGrid() override { cells.RecycleAllGrid(); }
    SceneObject& SetGridInfo(const UserGyroInfo& info) override;
    void UpdateRadarInfo(const GyroAttribute& attribute, float durabilityValue) override;
    void SetGyroSkinAndDesginInfo(const UserGyroInfo& info) override;
    void SetGyroName(const std::string& Name) override;
    void ActiveNameInputField() override;

    std::array<Ref<SceneObject>, 3> skinToggles, designToggles;
    KeyedCells cells;
    AttributePanel attributes;
    Ref<ui::InputField> NameInputField;
    Ref<ui::Button> ChangeNameBtn;
    // Shows while nothing is selected.
    Ref<SceneObject> hint;

private:
    void OnViewAwake() override;
    void ShowNameField(bool shown) const;
};

// Selects, renames and deletes gyros, and hands them to the repair and recycle screens.
class GyroCollectControl : public ViewBaseControl<IGyroCollectView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;
    void OnViewControlDisable() override;
    void OnViewControlDestroy() override;

private:
    using Record = std::shared_ptr<UserGyroInfo>;
    static constexpr int kNone = -1;

    void UpdateGyroList();
    void UpdateGyroListByFix(const Record& info);
    void SwitchGyro(int id);
    void ShowGyro(int id);
    void RecycleCurretGyro();
    // Asks the player to select one when there is none.
    bool RequireSelection() const;
    void ChangeNameBtnOnClick();
    void NameInputFieldEndEvent(const std::string& name);
    void FixButtonOnClick();
    void RecycleBtnOnClick();
    void RemoveButtonOnClick();
    void RemoveGyroToDo();
    void RemoveGyro(const Record& info);

    Ref<SceneObject> currentGyro;
    int currentGyroId = kNone;
};

void BuildGyroCollectView(ui::Builder& screen);

}  // namespace spinwright
