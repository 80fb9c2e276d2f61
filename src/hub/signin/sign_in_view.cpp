/*
 * Runs the daily sign-in screen: it draws the week's gifts, shows their details and hands over
 * today's. Enabling the screen checks the network, and the callback brings the calendar up to the
 * server's day and redraws the cells. Claim takes the gift from the calendar, grants it, redraws
 * that one cell and saves. The state lives in the user's sign-in record, not in the view, so
 * DrawDay can be called again at any time to match a cell to it.
 */
#include "hub/signin/sign_in_view.h"

#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "data/records/grid_info.h"
#include "data/sync/server_data_root.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/tools/common_tool.h"
#include "hub/signin/calendar.h"
#include "making/widgets/prop_display.h"
#include "rewards/loot/grants.h"

namespace spinwright {
namespace {

using AllEnum::GiftType;
using AllEnum::RarityType;

constexpr const char* kGoldSprite = "Sprite/Common/Gold";
constexpr Color kGoldText{1, 0.92f, 0.016f};

// Returns a reference into the user's own record, so changes made through it are seen by the next
// call. The record must exist before the first call, as the pointer is dereferenced at once.
UserSignInInfo& Calendar() {
    return *UserDataRoot::Instance().GetUserSignInData().GetInfo();
}

void Toast(const std::string& text) {
    DialogControl::Instance().CreateToast(text);
}

// Only adds the gift's picture. DrawDay must first have hidden the gold and cleared the icon, or
// the previous gift would still show.
void DrawGift(SceneObject& cell, const GiftInfo& gift) {
    switch (gift.type) {
        case GiftType::Skin: return ShowSkinModel(cell.Child("icon/Image"), *gift.skinInfo);
        case GiftType::Design: return ShowDesignPicture(cell.Child("icon/Image"), gift.designInfo->ID);
        case GiftType::Gold:
            cell.Child("goldImage").SetActive(true);
            return cell.Child("goldImage/Text").Require<ui::Text>().SetText(std::to_string(gift.Gold));
        default: Log::Info("gift info is null");
    }
}

}  // namespace

void SignInView::OnCreate() {
    GetRewardBtn->clicked.Add([this] { Claim(); });
    AwardPanel->clicked.Add([this] { AwardPanel->Object().SetActive(false); });
    CloseBtn->clicked.Add([this] {
        PlayClick();
        Close();
        UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, UIViewName::UI_MAIN_VIEW);
    });
}

void SignInView::OnEnable() {
    // The cells keep their earlier look until this callback runs, since nothing is drawn before
    // it.
    ServerDataManager::Instance().CheckNetwork(WhileAlive(this, [this] { Open(); }));
}

void SignInView::OnDisable() {
    // Drops whatever was attached under the pictures while the screen was shown; Open draws the
    // days again next time.
    for (SceneObject* cell : DayGroup->Children()) cell->Child("icon/Image").DestroyChildren();
}

void SignInView::Open() {
    AwardPanel->Object().SetActive(false);
    dialog.Hide();
    // Has to come before the title and the cells are drawn, because it may start a new week with
    // other gifts.
    OpenCalendar(Calendar(), TimeTool::GetServerTime());
    WeeksOrdersText->SetText(WeekTitle(Calendar().WeeksOrders));
    for (SceneObject* cell : DayGroup->Children()) DrawDay(*cell);
}

void SignInView::DrawDay(SceneObject& cell) const {
    const UserSignInInfo& calendar = Calendar();
    const int day = cell.Require<GridInfo>().ID;
    const auto gift = GiftOfDay(calendar, day);
    // With no gift on record for the day, the cell is left exactly as it was.
    if (!gift) return;

    const bool is_taken = gift->haveAccess;
    cell.Child("light").SetActive(!calendar.getAward && day == calendar.currentDay);
    cell.Child("DayNum/Text").Require<ui::Text>().SetText(is_taken ? "已签到" : fmt::format("第 {} 天", day));
    cell.Child("IsOn").SetActive(is_taken);
    cell.Child("icon").SetActive(!is_taken);
    // A redraw may bring a different kind of gift, so both kinds of picture are reset before one
    // is drawn.
    cell.Child("goldImage").SetActive(false);
    ClearIcon(cell.Child("icon/Image"));

    auto& button = cell.Require<ui::Button>();
    button.SetInteractable(!is_taken);
    // Each redraw adds a handler below, so without this one click would open the details several
    // times.
    button.clicked.Clear();
    if (is_taken) return;
    DrawGift(cell, *gift);
    // The handler holds a share of the gift, which keeps it alive even if the calendar later drops
    // it.
    button.clicked.Add([this, gift] {
        PlayClick();
        ShowDetails(*gift);
    });
}

void SignInView::ShowDetails(const GiftInfo& gift) const {
    SceneObject& picture = dialog.PropRawImage->Object();
    if (gift.type == GiftType::Gold) {
        dialog.Show("Bt ", "一种稀有的货币,可用来购买道具!", RarityType::Grade_C);
        dialog.PropRawImage->LoadSprite(kGoldSprite);
    } else if (gift.type == GiftType::Design) {
        dialog.Show(*gift.designInfo);
        ShowDesignPicture(picture, gift.designInfo->ID);
    } else if (gift.type == GiftType::Skin) {
        dialog.Show(*gift.skinInfo);
        ShowSkinModel(picture, *gift.skinInfo);
    }
    // For gold the number is the amount itself; for a design or a skin it is how many copies the
    // gift holds.
    dialog.propCountText->SetText(std::to_string(gift.type == GiftType::Gold ? gift.Gold : gift.Count));
}

// Lasts until the next DrawDay of a cell that has a gift, which resets the picture and replaces
// the handler.
void SignInView::ShowBeginnerGift(SceneObject& cell) const {
    SceneObject& icon = cell.Child("icon/Image");
    ClearIcon(icon);
    icon.Require<ui::Image>().SetSprite(beginnerIcon);
    cell.Child("goldImage").SetActive(false);
    auto& button = cell.Require<ui::Button>();
    button.clicked.Clear();
    button.clicked.Add([this] {
        PlayClick();
        dialog.Show("新手大礼包 !",
                    "永久材质 <color=red>颗粒木</color> 一个,<color=red>大爷套装</color> 图纸,以及 "
                    "<color=red>5888</color> Bt币",
                    RarityType::Grade_S);
        dialog.PropRawImage->SetSprite(beginnerIcon);
        dialog.propCountText->SetText("1");
    });
}

void SignInView::Claim() {
    // TakeGift is not called at all once today's award is taken. Both that case and a null from
    // TakeGift end in the same message, with nothing granted or saved.
    const auto gift = Calendar().getAward ? nullptr : TakeGift(Calendar(), TimeTool::GetServerTime());
    if (!gift) {
        PlayClick();
        return Toast("当日签到奖励已经获得过了 ,请明天再来!");
    }
    Grant(*gift);
    // Sent for every kind of gift, since a design may also turn into gold inside Grant.
    EventCenter::Broadcast(EventCode::UPDATE_USER_MONEY);
    // Days count from 1 and children from 0, so the gift of day 3 redraws child 2.
    DrawDay(*DayGroup->Children().at(gift->Day - 1));
    AudioManager::Instance().PlayClipAudio(AssetsName::AudioName::BOX_AWARD_CLIP);
    // Saving follows TakeGift and Grant, so the mark on the calendar and the goods are both in
    // place by then.
    UserDataRoot::Instance().SaveAllData();
    ServerDataRoot::Instance().SaveBaseData();
}

void SignInView::Grant(const GiftInfo& gift) const {
    if (gift.type == GiftType::Gold) {
        AddGold(gift.Gold);
        ShowAward(std::to_string(gift.Gold), kGoldText);
        award_icon->LoadSprite(kGoldSprite);
        Toast(fmt::format("恭喜你获得 {} 金币", gift.Gold));
    } else if (gift.type == GiftType::Design) {
        const GyroDesignBaseInfo& design = *gift.designInfo;
        ShowAward(design.Name, CommonTool::GetColorByRarity(design.RarityType()));
        ShowDesignPicture(award_icon->Object(), design.ID);
        // A false result means the player already has the design, so its GoldPrice is paid
        // instead: one priced at 300 adds 300 gold. The panel shows the design in both cases.
        if (GrantDesign(design)) return Toast(fmt::format("恭喜你获得 {} 图纸", design.Name));
        AddGold(design.GoldPrice);
        Toast(fmt::format("{} 图纸已经获得, 自动转换为相同价值的货币 {}Bt", design.Name, design.GoldPrice));
    } else if (gift.type == GiftType::Skin) {
        const GyroSkinBaseInfo& skin = *gift.skinInfo;
        ShowAward(skin.Name, CommonTool::GetColorByRarity(skin.RarityType()));
        ShowSkinModel(award_icon->Object(), skin);
        Toast(fmt::format("恭喜你获得 {} 材质", skin.Name));
        GrantSkin(skin, gift.Count);
    }
}

void SignInView::ShowAward(const std::string& text, Color color) const {
    // This wipes the picture of the last award, so Grant must call ShowAward before it draws the
    // new one.
    ClearIcon(award_icon->Object());
    award_text->SetText(text);
    award_text->SetColor(color);
    AwardPanel->Object().SetActive(true);
}

}  // namespace spinwright
