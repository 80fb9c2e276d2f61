#pragma once

#include "data/records/progress.h"
#include "hub/shop/shop_view.h"

namespace spinwright {

class ShopControl : public ViewBaseControl<IShopView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;
    void OnViewControlUpdate() override;
    // What a video earns: nine fresh offers.
    void Refresh();

private:
    static constexpr float updateTime = 1;

    void Open();
    void ShowOffers();
    void FillCell(SceneObject& cell, const std::shared_ptr<PropInfoBase>& prop);
    void Buy(SceneObject& cell);

    // The cells, by their offers' places in the list when it was shown.
    std::map<int, Ref<SceneObject>> gridDict;
    float updateTimer = updateTime;
    // The seconds until midnight.
    double LastTimeSpan = 0;
};

}  // namespace spinwright
