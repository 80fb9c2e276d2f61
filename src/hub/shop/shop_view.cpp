/*
 * Draws the shop screen and fills its cells for ShopControl. BuildShopView lays out the widgets
 * and stores references to them in the view; on waking, the view creates its control and ties the
 * video reward to it. The control then asks for cells and passes in props and tap actions.
 * Children are found by name, so the names used in building, filling and the control have to
 * agree.
 */
#include "hub/shop/shop_view.h"

#include "data/records/grid_info.h"
#include "framework/ads/rewarded_video.h"
#include "framework/tools/common_tool.h"
#include "hub/shop/offers.h"
#include "hub/shop/shop_control.h"
#include "making/widgets/prop_display.h"
#include "rewards/awards/prize_display.h"

namespace spinwright {
namespace {

// Does what the three kinds have in common, and the caller adds the picture. Handlers are added
// rather than set, so it expects a fresh cell. PriceOf is also what BuyOffer charges, so the label
// and the cost agree.
void FillCell(SceneObject& cell, const PropInfoBase& prop, IShopView::Action buy, IShopView::Action info) {
    auto& name = cell.Child("name").Require<ui::Text>();
    name.SetText(prop.Name);
    name.SetColor(CommonTool::GetColorByRarity(prop.RarityType()));
    cell.Child("IconBtn").Require<ui::Image>().SetSprite(GetBgIconByRarity(prop.RarityType()));
    cell.Child("IconBtn").Require<ui::Button>().clicked.Add(std::move(info));
    cell.Child("buyBtn/Text").Require<ui::Text>().SetText(fmt::format("X{}", PriceOf(prop)));
    cell.Child("buyBtn").Require<ui::Button>().clicked.Add(std::move(buy));
}

void BuildOfferCell(ui::Builder& cell) {
    // Holds the offer that ShopControl reads back when the cell is bought.
    cell.Add<GridInfo>();
    cell.Add<ui::Shape>(theme::kWellShape);
    ui::Image& card = cell.Icon("IconBtn", "", ui::Top(0, 10, 144, 144));
    card.SetHitTarget(true);
    const ui::Builder face(card);
    face.Add<ui::Button>().reach = {28, 8};
    // Two slots share one place: skins and designs are drawn in icon, glue in image.
    face.Icon("icon", "", ui::Inset(18));
    face.Icon("image", "", ui::Inset(18));
    cell.Label("name", "", ui::TopBand(156, 38, 8), theme::kBody.Sized(26).OneLine());

    // The cell is 264 high, so the button spans 196 to 254, just under the name, which ends at
    // 194.
    ui::Button& buy = cell.Button("buyBtn", "", ui::BottomBand(10, 58, 14));
    const ui::Builder price(buy);
    price.Icon("coin", "Sprite/Common/Gold", ui::Left(14, 0, 40, 40));
    // The button's caption is moved to the right to make room for the coin.
    ui::Rect::Of(price.Object().Child("Text"))
        .SetAnchoring(ui::Place(ui::Fill{.left = 50, .right = 10}).Resolve());
}

ui::Text& BuildRefreshTimer(const ui::Builder& group) {
    const ui::Builder timer = group.Group("Timer", ui::TopBand(14, 76, theme::kMargin));
    timer.Icon("Clock", "clock", ui::Left(4, 0, 44, 44));
    timer.Button("RefreshBtn", "换一批", ui::Right(0, 0, 208, 68), ui::Tone::Primary, "video");
    // Stays 12 clear of the clock, which ends at 48, and of the button, which is 208 wide.
    return timer.Label("CurrentTimeText", "", ui::Fill{.left = 60, .right = 220},
                       theme::kNumber.Sized(32).Left());
}

}  // namespace

void ShopView::OnViewAwake() {
    auto control = std::make_unique<ShopControl>(*this);
    // The raw pointer is taken before the control is moved away. It stays valid, as moving a
    // unique_ptr leaves the object where it is, but the callback must not run once the view has
    // dropped its control.
    Object().Add<RewardedVideo>(EventCode::REWARDAD_UPDATE_SHOP,
                                std::bind_front(&ShopControl::Refresh, control.get()));
    SetViewControl(std::move(control));
}

void ShopView::SetSkinGridInfo(SceneObject& cell, const GyroSkinBaseInfo& skin, Action buy, Action info) {
    FillCell(cell, skin, std::move(buy), std::move(info));
    ShowSkinModel(cell.Child("IconBtn/icon"), skin);
}

void ShopView::SetDesignGridInfo(SceneObject& cell, const GyroDesignBaseInfo& design, Action buy,
                                 Action info) {
    FillCell(cell, design, std::move(buy), std::move(info));
    ShowDesignPicture(cell.Child("IconBtn/icon"), design.ID);
}

void ShopView::SetGlueGridInfo(SceneObject& cell, const GlueBaseInfo& glue, Action buy, Action info) {
    FillCell(cell, glue, std::move(buy), std::move(info));
    cell.Child("IconBtn/image").Require<ui::Image>().SetSprite(CommonTool::GetGlueIcon(glue.ID));
}

void ShopView::ShowSkinItemInfo(const GyroSkinBaseInfo& skin) {
    dialog.Show(skin);
    ShowSkinModel(dialog.PropRawImage->Object(), skin);
}

void ShopView::ShowDesignItemInfo(const GyroDesignBaseInfo& design) {
    dialog.Show(design);
    ShowDesignPicture(dialog.PropRawImage->Object(), design.ID);
}

void ShopView::ShowGlueItemInfo(const GlueBaseInfo& glue) {
    dialog.Show(glue);
    dialog.PropImage->SetSprite(CommonTool::GetGlueIcon(glue.ID));
}

void BuildShopView(ui::Builder& screen) {
    auto& view = screen.Add<ShopView>();
    screen.Header("商店", "ReturnBtn");
    view.MoneyText = screen.CoinCounter(ui::TopRight(theme::kMargin, 36, 184, 64));
    screen.Panel("ScrollGroup", ui::BottomBand(theme::kMargin, 940, theme::kMargin), [&](ui::Builder& group) {
        view.CurrentTimeText = BuildRefreshTimer(group);
        // The list starts where the timer ends, 14 + 76 = 90. Nine offers make three rows, 3 * 264
        // + 2 * 14 = 820, within the 838 that are left.
        view.offers =
            group.ScrollGrid("Mask", ui::Fill{10, 10, 90, 12}, {.columns = 3, .cell_height = 264, .gap = 14})
                .Cell("Item", BuildOfferCell)
                .EmptyNote("今天的货都卖完了，明天再来吧");
    });
    view.dialog = PropDialog::Build(screen);
}

}  // namespace spinwright
