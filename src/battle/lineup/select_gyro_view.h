#pragma once

#include "data/records/user_gyro_info.h"
#include "framework/views/screen.h"
#include "making/widgets/keyed_cells.h"
#include "making/widgets/radar_controller.h"

namespace spinwright {

class ISelectGyroView : public IWidgetView {
public:
    // The gyro's cell, shown and filled.
    virtual ui::Toggle& GetGrid(const std::shared_ptr<UserGyroInfo>& gyro) = 0;
    virtual void UpdateRadarInfo(const GyroAttribute& attribute, float durability) = 0;
    // Puts the gyro's display object under the scene's "GyroShowPos", in place of the one before.
    virtual void ShowGyro(int id) = 0;
    virtual void RecycleCurretGyro() = 0;
};

// The gyro picker: all the player's gyros, and the figures of the chosen one.
class SelectGyroView : public WidgetView<ISelectGyroView> {
public:
    ui::Toggle& GetGrid(const std::shared_ptr<UserGyroInfo>& gyro) override;
    void UpdateRadarInfo(const GyroAttribute& attribute, float durability) override {
        details.UpdateRadarInfo(attribute, durability);
    }
    void ShowGyro(int id) override;
    void RecycleCurretGyro() override;

    KeyedCells cells;
    AttributePanel details;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;
    void OnViewDisable() override;

    Ref<SceneObject> currentGyro;
};

class SelectGyroControl : public ViewBaseControl<ISelectGyroView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;

private:
    void UpdateGyroList();
    void UpdateGyroInfo(const UserGyroInfo& gyro);
    void ConfirmAction();
    void OfferRepair();

    std::shared_ptr<UserGyroInfo> currentGyroInfo;
    Ref<ui::Toggle> currentTogGrid;
};

void BuildSelectGyroView(ui::Builder& screen);

}  // namespace spinwright
