/*
 * Runs the shop screen: it opens the offers once the network check answers, counts down to
 * midnight, and handles buying and refreshing. The offers live in the user's shop record, and the
 * cells on screen are rebuilt from it after a visit or a refresh. A purchase removes just its own
 * cell, then saves the profile and uploads the records.
 */
#include "hub/shop/shop_control.h"

#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "data/records/grid_info.h"
#include "data/sync/server_data_root.h"
#include "engine/core/game_time.h"
#include "framework/ads/ad_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/k_scene_manager.h"
#include "hub/shop/offers.h"

namespace spinwright {
namespace {

UserShopAllInfos& Shop() {
    return *UserDataRoot::Instance().GetUserShopData().GetInfos();
}

void Remove(SceneObject& cell) {
    cell.SetActive(false);
    cell.Destroy();
}

// The tap that describes a row of that kind.
template <class Row>
IShopView::Action Describing(IShopView& view, void (IShopView::*show)(const Row&), std::shared_ptr<Row> row) {
    // The closure shares ownership of the row, so the description still works after the offers
    // have been replaced. The view is held by reference and must outlive the cell.
    return [&view, show, row] {
        PlayClick();
        (view.*show)(*row);
    };
}

}  // namespace

void ShopControl::OnViewControlAwake() {
    m_viewInterface->ButtonAddAction("ReturnBtn", [] {
        PlayClick();
        KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
    });
    // This button draws nothing itself. It shows the video, and Refresh runs when the reward event
    // reaches the view's RewardedVideo.
    m_viewInterface->ButtonAddAction("RefreshBtn", [] {
        PlayClick();
        AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_UPDATESHOP());
    });
}

void ShopControl::OnViewControlEnable() {
    // The answer may come after the control is gone, so the callback checks its Ref before it
    // opens the shop.
    ServerDataManager::Instance().CheckNetwork([self = Ref<ShopControl>(this)] {
        if (self) self->Open();
    });
}

void ShopControl::OnViewControlUpdate() {
    // updateTimer starts at a full second, so the first frame that takes any time shows the
    // countdown without a wait.
    if ((updateTimer += GameTime::Delta()) <= updateTime) return;
    updateTimer = 0;
    LastTimeSpan = std::max(LastTimeSpan - 1, 0.0);
    m_viewInterface->ShowTime(TimeTool::GetSpanFormat(LastTimeSpan));
}

void ShopControl::Open() {
    // One reading of the server's clock serves both the visit and the countdown. At 22:30:00 the
    // next midnight is 5400 seconds away.
    const platform::DateTime now = TimeTool::GetServerTime();
    VisitShop(Shop(), now);
    ShowOffers();
    m_viewInterface->ShowMoney(LocalProfile().CurGold());
    LastTimeSpan = static_cast<double>(now.Date().AddDays(1).SecondsSince(now));
}

void ShopControl::Refresh() {
    // The visit date stays as it was, so these offers last until the first visit of another day.
    Shop().InfosList = DrawOffers();
    ShowOffers();
    platform::Analytics().SendEvent(SdkConstDefine::EVENT_UPDATE_SHOP);
}

void ShopControl::ShowOffers() {
    // The map is emptied before the old cells go. A cell that was bought earlier may have left an
    // empty Ref behind.
    for (const auto& [place, cell] : std::exchange(gridDict, {})) {
        if (cell) Remove(*cell);
    }
    for (int place = 0; const auto& offer : Shop().InfosList) {
        SceneObject& cell = m_viewInterface->CreateGrid();
        cell.SetName(std::to_string(place));
        // The cell carries its offer, because places in the list shift after a sale while the
        // cells keep their old numbers.
        cell.Require<GridInfo>().mShopInfo = offer;
        FillCell(cell, offer->propInfoBase);
        gridDict[place++] = cell;
    }
}

// The row's real class picks the layout. A null prop matches no branch and leaves the cell blank.
void ShopControl::FillCell(SceneObject& cell, const std::shared_ptr<PropInfoBase>& prop) {
    IShopView& view = *m_viewInterface;
    const auto buy = [this, &cell] { Buy(cell); };
    if (const auto skin = std::dynamic_pointer_cast<GyroSkinBaseInfo>(prop)) {
        view.SetSkinGridInfo(cell, *skin, buy, Describing(view, &IShopView::ShowSkinItemInfo, skin));
    } else if (const auto design = std::dynamic_pointer_cast<GyroDesignBaseInfo>(prop)) {
        view.SetDesignGridInfo(cell, *design, buy, Describing(view, &IShopView::ShowDesignItemInfo, design));
    } else if (const auto glue = std::dynamic_pointer_cast<GlueBaseInfo>(prop)) {
        view.SetGlueGridInfo(cell, *glue, buy, Describing(view, &IShopView::ShowGlueItemInfo, glue));
    }
}

void ShopControl::Buy(SceneObject& cell) {
    PlayClick();
    if (!BuyOffer(Shop(), cell.Require<GridInfo>().mShopInfo)) return;
    m_viewInterface->ShowMoney(LocalProfile().CurGold());
    // The running tap belongs to this cell, so nothing below may touch the cell again.
    Remove(cell);
    DialogControl::Instance().CreateToast("购买成功");

    // Gold and goods changed together, so the local save comes first and then the user record and
    // the records of all three kinds, whichever was bought.
    UserDataRoot::Instance().SaveAllData();
    ServerDataRoot& keys = ServerDataRoot::Instance();
    keys.GetUserData().SaveData();
    keys.GetUserDesignInfoServer().SaveData();
    keys.GetUserSkinInfoServer().SaveData();
    keys.GetUserGlueInfoServer().SaveData();
}

}  // namespace spinwright
