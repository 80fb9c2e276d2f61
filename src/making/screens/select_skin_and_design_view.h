#pragma once

#include "framework/views/screen.h"
#include "making/bench/making_picks.h"
#include "making/widgets/keyed_cells.h"
#include "making/widgets/radar_controller.h"
#include "making/widgets/rarity_filter.h"

namespace spinwright {

// Parts are counted from 0: up, centre, down.
class ISelectSkinAndDesignView : public IWidgetView {
public:
    // Empties the picks and the tabs.
    virtual void DefaultSelect() = 0;
    // Empties the list, and puts the filter back to "all".
    virtual void RecycleAllGrid() = 0;
    // These list the owned record at that index, to be picked for that part by a tap.
    virtual void SetSkinGridListener(int index, int part) = 0;
    virtual void SetDesignGridListener(int index, int part) = 0;
    // These pick the record at that index.
    virtual void PickSkin(int index, int part) = 0;
    virtual void PickDesign(int index, int part) = 0;

protected:
    ~ISelectSkinAndDesignView() = default;
};

// The choice of a skin and a design for each of the three parts.
class SelectSkinAndDesignView : public WidgetView<ISelectSkinAndDesignView> {
public:
    void DefaultSelect() override;
    void RecycleAllGrid() override;
    void SetSkinGridListener(int index, int part) override;
    void SetDesignGridListener(int index, int part) override;
    void PickSkin(int index, int part) override;
    void PickDesign(int index, int part) override;
    // Hands the picks over.
    void CloseView() override;

    std::array<Ref<ui::Toggle>, 3> skinToggles, designToggles;
    Ref<ui::Button> ConfirmButton, returnButton;
    Ref<RadarController> radarController;
    Ref<RarityFilter> filter;
    KeyedCells cells;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;
    void OnViewDisable() override;

    void SwitchButtonBg(SceneObject* cell);
    void UpdateAllSkinCountShow();
    int GetSelectCount(int SkinID) const;
    void CheckSelectPass();
    GyroAttribute PropertyAmount() const;

    std::shared_ptr<MakingPicks> generateGyroInfo = std::make_shared<MakingPicks>();
    Ref<SceneObject> lastSelectBtn;
};

class SelectSkinAndDesignViewControl : public ViewBaseControl<ISelectSkinAndDesignView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;

private:
    void UpdateSkinList(int part);
    void UpdateDesignList(int part);
    void OkButtonOnClick();
    void ReturnButtonOnClick();
};

void BuildSelectSkinAndDesignView(ui::Builder& screen);

}  // namespace spinwright
