#pragma once

#include "data/records/owned_props.h"
#include "making/widgets/keyed_cells.h"
#include "making/widgets/radar_controller.h"
#include "making/widgets/rarity_filter.h"
#include "rewards/collections/collection_parts.h"

// The skin and the design collection: one screen over two kinds of owned record.
namespace spinwright {

template <class Info>
class IPropCollectView : public IWidgetView {
public:
    // Hides every cell and lifts the filter.
    virtual void RecycleAllGrid() = 0;
    // The cell at that place of the list, filled with the record and under the filter.
    virtual SceneObject& GetGrid(int position, const Info& info) = 0;
    virtual void UpdateRadarInfo(const GyroAttribute& attribute, float durabilityValue) = 0;
    // Puts the record on the pedestal.
    virtual void ShowSkinIcon(const Info& info) = 0;

protected:
    ~IPropCollectView() = default;
};

// Lists what the player owns and selects the first of it.
template <class Info>
class PropCollectControl : public ViewBaseControl<IPropCollectView<Info>> {
public:
    using ViewBaseControl<IPropCollectView<Info>>::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;

private:
    void UpdateGyroList();
    void UpdateView(int id);
};

template <class Info>
class PropCollectView : public WidgetView<IPropCollectView<Info>> {
public:
    void RecycleAllGrid() override;
    SceneObject& GetGrid(int position, const Info& info) override;
    void UpdateRadarInfo(const GyroAttribute& attribute, float durabilityValue) override;
    void ShowSkinIcon(const Info& info) override;

    KeyedCells cells;
    Ref<RarityFilter> filter;
    AttributePanel attributes;
    PropCaption caption;

protected:
    virtual void SetGridInfo(SceneObject& gridGo, const Info& info) const = 0;
    virtual SceneObject& CreateGyroCom(SceneObject& point) const = 0;
    virtual void SetGyroCom(const Info& info) const = 0;

    // The part over the pedestal, which lives while the screen shows.
    Ref<SceneObject> ShowGyroCom;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;
    void OnViewDisable() override;
};

using ISkinCollectView = IPropCollectView<UserGyroSkinInfo>;
using SkinCollectControl = PropCollectControl<UserGyroSkinInfo>;
using IDesignCollectView = IPropCollectView<UserGyroDesignInfo>;
using DesignCollectControl = PropCollectControl<UserGyroDesignInfo>;

class SkinCollectView : public PropCollectView<UserGyroSkinInfo> {
public:
    // The part that shows a skin's material.
    Template ComPrefab;

private:
    void SetGridInfo(SceneObject& gridGo, const UserGyroSkinInfo& info) const override;
    SceneObject& CreateGyroCom(SceneObject& point) const override;
    void SetGyroCom(const UserGyroSkinInfo& info) const override;
};

class DesignCollectView : public PropCollectView<UserGyroDesignInfo> {
    void SetGridInfo(SceneObject& gridGo, const UserGyroDesignInfo& info) const override;
    SceneObject& CreateGyroCom(SceneObject& point) const override;
    void SetGyroCom(const UserGyroDesignInfo& info) const override;
};

void BuildSkinCollectView(ui::Builder& screen);
void BuildDesignCollectView(ui::Builder& screen);

}  // namespace spinwright
