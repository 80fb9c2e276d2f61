#pragma once

#include "making/widgets/keyed_cells.h"
#include "making/widgets/radar_controller.h"
#include "making/widgets/rarity_filter.h"
#include "rewards/collections/collection_parts.h"

namespace spinwright {

class IillustratedView : public IWidgetView {
public:
    // Hides every cell, takes its handlers away and lifts the filter.
    virtual void RecycleAllGrid() = 0;
    // Shows the design's cell, locked and under the filter.
    virtual SceneObject& SetGridInfo(const GyroDesignBaseInfo& design) = 0;
    virtual void UnLockItem(SceneObject& cell) = 0;
    virtual void ShowGyroCom(const GyroDesignBaseInfo& design) = 0;
    virtual void UpdateRadarInfo(const GyroAttribute& attribute) = 0;

protected:
    ~IillustratedView() = default;
};

// The catalogue: every design of the game, of which the owned ones can be put on the pedestal.
class illustratedView : public WidgetView<IillustratedView> {
public:
    void RecycleAllGrid() override;
    SceneObject& SetGridInfo(const GyroDesignBaseInfo& design) override;
    void UnLockItem(SceneObject& cell) override;
    void ShowGyroCom(const GyroDesignBaseInfo& design) override;
    void UpdateRadarInfo(const GyroAttribute& attribute) override { RadarControl->UpdateRadar(attribute); }

    KeyedCells cells;
    Ref<RarityFilter> filter;
    Ref<RadarController> RadarControl;
    PropCaption caption;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;
    void OnViewDisable() override;

    Ref<SceneObject> GyroCom;
};

class illustratedControl : public ViewBaseControl<IillustratedView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;

private:
    void UpdateList();
    void CreateItem(const GyroDesignBaseInfo& design);
    void UpdateView(int design_id);
};

void BuildIllustratedView(ui::Builder& screen);

}  // namespace spinwright
