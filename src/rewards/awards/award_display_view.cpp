/*
 * Reveals a list of awards as cards, one at a time, and then offers a button that closes the
 * screen. Open stores the awards and the callback before showing the view; OnEnable rewinds the
 * reveal, and OnFrame adds a card from the template each time enough time has gathered. When the
 * list is used up, the confirm button grows in, and pressing it closes the screen and runs the
 * callback. The list is emptied whenever the view is disabled, so it must be set again for each
 * showing.
 */
#include "rewards/awards/award_display_view.h"

#include "data/tables/static_data_root.h"
#include "engine/animation/animation.h"
#include "engine/core/game_time.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/tools/common_tool.h"
#include "making/widgets/prop_display.h"
#include "platform/log.h"
#include "rewards/awards/prize_display.h"

namespace spinwright {
namespace {

using AllEnum::PropType;
using AllEnum::RarityType;

constexpr float kCardInterval = 0.65f, kCardGrowSeconds = 0.45f;
constexpr float kCardWidth = 200, kCardGap = 24;
constexpr int kMostColumns = 3;

// The images and the name start empty; SetInfo fills them for each award.
void BuildCard(ui::Builder& card) {
    auto& item = card.Add<AwardDisplayItem>();
    const ui::Builder face = card.Group("Face", ui::TopBand(0, kCardWidth));
    item.BgImage = face.Icon("Bg", "", ui::Fill{});
    item.IconImage = face.Icon("Icon", "", ui::Inset(30));
    AddStarBurst(face, 170);
    item.NameText = card.Label("NameText", "", ui::BottomBand(0, 48, -8), theme::kOverScene.OneLine());
    item.ClickBtn = card.Add<ui::Button>();
}

}  // namespace

void AwardDisplayItem::OnCreate() {
    ClickBtn->clicked.Add([this] { ShowIntroduce(); });
}

void AwardDisplayItem::Show(const Award& prop, int count) {
    AudioManager::Instance().PlayClipAudio(AssetsName::AudioName::BOX_AWARD_CLIP);
    SetInfo(prop, count);
    // Starts from nothing and grows to full size, with OutBack carrying it slightly past 1 before
    // it settles.
    Object().SetLocalScale(0);
    Animate::Scale(Object(), 1, kCardGrowSeconds).SetEase(Ease::OutBack);
}

void AwardDisplayItem::SetInfo(const Award& prop, int count) {
    baseInfo = prop;
    Count = count;
    // NewGoldInfo sets no rarity, so gold is given Grade_A here, the same grade that ShowGold uses
    // for its name.
    BgImage->SetSprite(
        GetBgIconByRarity(prop->type == PropType::Gold ? RarityType::Grade_A : prop->RarityType()));
    switch (prop->type) {
        case PropType::Skin: return ShowSkin();
        case PropType::Design: return ShowDesign();
        case PropType::Glue: return ShowGlue();
        case PropType::Gold: return ShowGold();
        // An unknown type still gets its background, count and stored award, but its icon and name
        // stay as they were.
        default: Log::Error("This is not type");
    }
}

void AwardDisplayItem::ShowSkin() const {
    // The cast throws std::bad_cast unless the award really is a skin row. AwardOf copies the row
    // with its full type, which this relies on.
    ShowSkinModel(IconImage->Object(), dynamic_cast<const GyroSkinBaseInfo&>(*baseInfo));
    ShowName(baseInfo->Name, baseInfo->RarityType());
}

void AwardDisplayItem::ShowDesign() const {
    ShowDesignPicture(IconImage->Object(), baseInfo->ID);
    ShowName(baseInfo->Name, baseInfo->RarityType());
}

void AwardDisplayItem::ShowGlue() const {
    IconImage->SetSprite(CommonTool::GetGlueIcon(baseInfo->ID));
    // Skips ShowName, so the name of a glue keeps the label's own colour instead of one for its
    // rarity.
    NameText->SetText(GetName(baseInfo->Name));
}

void AwardDisplayItem::ShowGold() const {
    IconImage->LoadSprite(fmt::format("{}/{}", ResPath::SPRITE_COMMON, AssetsName::SpriteName::Gold));
    ShowName("Bt", RarityType::Grade_A);
}

void AwardDisplayItem::ShowName(const std::string& name, RarityType rarity) const {
    NameText->SetText(GetName(name));
    NameText->SetColor(CommonTool::GetColorByRarity(rarity));
}

std::string AwardDisplayItem::GetName(const std::string& name) const {
    // Uses the count handed to SetInfo, which may differ from the award's own Count. A count of 3
    // gives "Name x3".
    return fmt::format("{} x{}", name, Count);
}

void AwardDisplayItem::ShowIntroduce() const {
    PlayClick();
    if (!baseInfo) return DialogControl::Instance().CreateToast("Null Error", kRed);
    DialogControl::Instance().ShowCustomDilaog(baseInfo->Introduce, "介 绍");
}

void AwardDisplayView::Open(std::vector<Award> awards, std::function<void()> callback) {
    UIManager& views = UIManager::Instance();
    SceneObject* view = views.GetView(ResPath::COMMON_UI_RES, UIViewName::UI_AWARD_DISPLAY_VIEW);
    // One that is open starts afresh.
    views.CloseView(view);
    // Belongs between the close and the show: disabling an open view clears infoList, which would
    // lose awards set earlier, and OnEnable starts the reveal that reads them.
    view->Require<AwardDisplayView>().SetAwardInfos(std::move(awards), std::move(callback));
    views.ShowView(view);
}

// The result is a plain PropInfoBase with no Name, so ShowGold supplies the name itself.
Award AwardDisplayView::NewGoldInfo(int count) {
    PropInfoBase gold;
    gold.type = PropType::Gold;
    gold.Introduce = "用于交易物品的货币";
    return AwardOf(gold, count);
}

void AwardDisplayView::SetAwardInfos(std::vector<Award> awards, std::function<void()> on_closed) {
    infoList = std::move(awards);
    callback = std::move(on_closed);
}

// Fills only the list and leaves the callback alone. The ids used here must exist in the tables,
// since the rows are dereferenced at once.
void AwardDisplayView::Test() {
    StaticDataRoot& tables = StaticDataRoot::Instance();
    infoList = {AwardOf(*tables.GetGlueBaseData().GetInfoById(1)),
                AwardOf(*tables.GetGyroDesginData().GetInfoById(1))};
    for (const int id : {1, 2, 3}) infoList.push_back(AwardOf(*tables.GetGyroSkinData().GetInfoById(id)));
    infoList.push_back(NewGoldInfo());
}

void AwardDisplayView::OnCreate() {
    ConfirmBtn->clicked.Add([this] { CloseView(); });
}

void AwardDisplayView::OnEnable() {
    // A growth left over from the last showing would work against the flat scale set next.
    Animate::KillAllOf(ConfirmBtn->Object());
    ConfirmBtn->Object().SetLocalScale({1, 0, 1});
    ConfirmBtn->SetInteractable(false);
    isShow = true;
    // Starting with a full interval brings the first card on the first frame that has any time in
    // it, instead of after a wait.
    createTimer = kCardInterval;
    index = 0;
}

void AwardDisplayView::OnFrame() {
    if (!isShow || (createTimer += GameTime::Delta()) <= kCardInterval) return;
    if (index < infoList.size()) {
        // Subtracting keeps the surplus: 0.67 leaves 0.02 towards the next card. At most one card
        // appears in a frame, so a long frame is made up over the following ones.
        createTimer -= kCardInterval;
        CreateItem(infoList[index++]);
        return;
    }
    // Reached one interval after the last card, or straight away for an empty list. Clearing
    // isShow makes this run once per showing, and the button takes presses only when fully grown.
    isShow = false;
    Animate::Scale(ConfirmBtn->Object(), 1, 0.25f).OnComplete([this] { ConfirmBtn->SetInteractable(true); });
}

SceneObject& AwardDisplayView::CreateItem(const Award& prop) {
    SceneObject& item = Instantiate(card, {.parent = &Content->Object()});
    // The newest card goes to the front, pushing the earlier ones along the grid.
    item.SetSiblingIndex(0);
    // The grid is as wide as its cards, which keeps one or two of them in the middle.
    Content->columns = std::min<int>(std::ssize(Content->Object().Children()), kMostColumns);
    // The last column needs no gap after it: one card gives 200, two give 424 and three give 648.
    // Further cards wrap to new rows at that width.
    Content->GetRect().SetSize({Content->columns * (kCardWidth + kCardGap) - kCardGap, 0});
    ui::LayOut(Content->Object());
    item.Require<AwardDisplayItem>().Show(prop);
    return item;
}

void AwardDisplayView::ClearInfos() {
    Content->Object().DestroyChildren();
    infoList.clear();
}

void AwardDisplayView::CloseView() {
    PlayClick();
    // Closing comes first, so that a callback which opens this screen again does not have its new
    // showing closed.
    Close();
    // Copied, since it may open this screen again.
    if (const auto closed = callback) closed();
}

void BuildAwardDisplayView(ui::Builder& screen) {
    auto& view = screen.Add<AwardDisplayView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    // CreateItem makes a fresh copy of this template for each award.
    view.card = ui::WidgetTemplate("AwardDisplayItem", BuildCard);
    screen.Backdrop().SetColor(theme::kBackdrop.WithAlpha(0.9f));
    AddRays(screen, ui::Center(0, 40, 960, 960), theme::kGold.WithAlpha(0.4f));
    screen.Label("Title", "恭喜获得", ui::Center(0, 420), theme::kBanner.Sized(84));
    view.Content = screen
                       .Grid("Content", ui::Center(0, 16, kCardWidth, 0),
                             {.cell_height = kCardWidth + 52, .gap = kCardGap})
                       .Object()
                       .Require<ui::GridLayout>();
    view.ConfirmBtn = screen.Button("ConfirmBtn", "收下", ui::Center(0, -420, 360, 96), ui::Tone::Primary);
}

}  // namespace spinwright
