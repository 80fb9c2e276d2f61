/*
 * Declares what the shop's control may ask of its screen, and the view that does it. The control
 * works through the interface alone: it creates a cell, fills it by kind of prop, and passes in
 * the actions for buying and describing. The view forwards these calls to widgets, so its
 * references must be set before the control first uses them.
 */
#pragma once

#include "data/tables/rows.h"
#include "framework/views/screen.h"
#include "hub/widgets/prop_dialog.h"

namespace spinwright {

class IShopView : public IWidgetView {
public:
    using Action = std::function<void()>;

    virtual void SetSkinGridInfo(SceneObject& cell, const GyroSkinBaseInfo& skin, Action buy,
                                 Action info) = 0;
    virtual void SetDesignGridInfo(SceneObject& cell, const GyroDesignBaseInfo& design, Action buy,
                                   Action info) = 0;
    virtual void SetGlueGridInfo(SceneObject& cell, const GlueBaseInfo& glue, Action buy, Action info) = 0;
    virtual void ShowSkinItemInfo(const GyroSkinBaseInfo& skin) = 0;
    virtual void ShowDesignItemInfo(const GyroDesignBaseInfo& design) = 0;
    virtual void ShowGlueItemInfo(const GlueBaseInfo& glue) = 0;
    virtual SceneObject& CreateGrid() = 0;
    virtual void ShowTime(const std::string& time) = 0;
    virtual void ShowMoney(int amount) = 0;

protected:
    // Protected and not virtual, so a view can't be deleted through this interface.
    ~IShopView() = default;
};

// The shop: nine daily offers under a countdown to the next draw.
class ShopView : public WidgetView<IShopView> {
public:
    void SetSkinGridInfo(SceneObject& cell, const GyroSkinBaseInfo& skin, Action buy, Action info) override;
    void SetDesignGridInfo(SceneObject& cell, const GyroDesignBaseInfo& design, Action buy,
                           Action info) override;
    void SetGlueGridInfo(SceneObject& cell, const GlueBaseInfo& glue, Action buy, Action info) override;
    void ShowSkinItemInfo(const GyroSkinBaseInfo& skin) override;
    void ShowDesignItemInfo(const GyroDesignBaseInfo& design) override;
    void ShowGlueItemInfo(const GlueBaseInfo& glue) override;
    // Returns a new cell with no offer in it yet; one of the three SetGridInfo calls has to
    // follow.
    SceneObject& CreateGrid() override { return offers->AddCell(); }
    void ShowTime(const std::string& time) override { CurrentTimeText->SetText("刷新倒计时: " + time); }
    void ShowMoney(int amount) override { MoneyText->SetText(std::to_string(amount)); }

    Ref<ui::List> offers;
    Ref<ui::Text> CurrentTimeText, MoneyText;
    PropDialog dialog;

private:
    void OnViewAwake() override;
    // A description left open must not greet the player on the next visit.
    void OnViewEnable() override { dialog.Hide(); }
};

void BuildShopView(ui::Builder& screen);

}  // namespace spinwright
