/*
 * Runs a screen with two panels, one for a box that is still locked and one for the prize from an
 * opened box. Events carry the box in and choose the panel: SHOW_TREASUREBOX_UI describes it and
 * offers a video, while OPEN_TREASUREBOX_UI rolls, grants and displays its contents. A finished
 * video leads to UnLockBox, which acts on currentBoxInfo, the box that the last event left there.
 * Both unlocking and opening change the profile first and then save and upload it.
 */
#include "rewards/boxes/box_award_view.h"

#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "data/sync/server_data_root.h"
#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/rewarded_video.h"
#include "framework/ads/sdk_const_define.h"
#include "framework/core/event_center.h"
#include "framework/shell/audio_manager.h"
#include "framework/tools/common_tool.h"
#include "making/widgets/prop_display.h"
#include "platform/log.h"
#include "rewards/awards/prize_display.h"
#include "rewards/boxes/box_models.h"
#include "rewards/loot/grants.h"
#include "rewards/loot/prop_getter.h"

namespace spinwright {
namespace {

// Call this after the last change to the profile, since later changes would miss both the save and
// the upload.
void SaveAndUpload() {
    UserDataRoot::Instance().SaveAllData();
    ServerDataRoot::Instance().SaveBaseData();
}

}  // namespace

void BoxAwardView::OnCreate() {
    // Listening lasts from OnCreate to OnDestroy, not just while the view is enabled, because
    // these events are what put a box on the screen. Each listener added here needs its removal in
    // OnDestroy.
    EventCenter::AddListener(EventCode::OPEN_TREASUREBOX_UI, this, &BoxAwardView::OpenTreasureBox);
    EventCenter::AddListener(EventCode::SHOW_TREASUREBOX_UI, this, &BoxAwardView::ShowTreasureBoxPanel);
    for (const auto& button : {closeBtn, closeAwardBtn}) button->clicked.Add([this] { CloseView(); });
    lookAdButton->clicked.Add([] {
        PlayClick();
        AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_OPENBOX());
    });
}

void BoxAwardView::OnDestroy() {
    EventCenter::RemoveListener(EventCode::OPEN_TREASUREBOX_UI, this, &BoxAwardView::OpenTreasureBox);
    EventCenter::RemoveListener(EventCode::SHOW_TREASUREBOX_UI, this, &BoxAwardView::ShowTreasureBoxPanel);
}

void BoxAwardView::OnEnable() {
    // Reset waits for the network check to call back. It hides both panels, so a box has to be
    // shown after it to stay in sight.
    ServerDataManager::Instance().CheckNetwork(WhileAlive(this, [this] { Reset(); }));
}

void BoxAwardView::Reset() {
    showBoxPanel->SetActive(false);
    showAwardPanel->SetActive(false);
    openButton->SetInteractable(false);
    // UnLockBox turns this button off, so each new showing has to turn it on again.
    lookAdButton->SetInteractable(true);
}

void BoxAwardView::CloseView() {
    PlayClick();
    // Tells listeners to refresh the boxes they show, whichever of the two close buttons was
    // pressed.
    EventCenter::Broadcast(EventCode::UPDATE_TREASURE_BOX_SHOW);
    Close();
}

void BoxAwardView::ShowTreasureBoxPanel(const HeldBox& box) {
    showBoxPanel->SetActive(true);
    showAwardPanel->SetActive(false);
    // UnLockBox has no parameter and unlocks whatever is stored here, so this must be set before
    // the video can be watched. Unlike OpenTreasureBox, this method needs a box that is not null.
    currentBoxInfo = box;
    const TreasureBoxBaseInfo& row = *box->BaseInfo();
    boxName->SetText(row.Name);
    boxName->SetColor(CommonTool::GetColorByRarity(row.BoxType()));
    boxIntroduce->SetText(row.Introduce);
    boxUnLockTime->SetActive(false);
    // A kind that the shelf does not know looks like a common box.
    const int kind_shown = static_cast<int>(row.BoxType());
    const int shown = kind_shown >= 2 && kind_shown <= 4 ? kind_shown : 1;
    // Counts from 1, in the order in which BuildLockedBox fills the slots. Kind 3 switches on the
    // third model and switches off the others, so just one is visible.
    for (int kind = 0; const auto& model : boxModels) model->SetActive(++kind == shown);
}

void BoxAwardView::UnLockBox() {
    // The reference makes the decrement reach the profile itself. A count of 0 stays at 0, and the
    // box is unlocked all the same.
    if (int& openings = LocalProfile().CanOpenBoxAmount; openings > 0) --openings;
    lookAdButton->SetInteractable(false);
    // The flag and the remaining time change together, and before SaveAndUpload, so that the saved
    // box is consistent.
    currentBoxInfo->UnLock = true;
    currentBoxInfo->LockTime = 0;
    boxUnLockTime->SetText("解锁时间: " + TimeTool::GetSpanFormat(0));
    Close();
    SaveAndUpload();
    platform::Analytics().SendEvent(SdkConstDefine::EVENT_OPENBOX);
}

void BoxAwardView::OpenTreasureBox(const HeldBox& box) {
    AudioManager::Instance().PlayClipAudio(AssetsName::AudioName::BOX_AWARD_CLIP);
    currentBoxInfo = box;
    // An empty handle closes the screen before anything is rolled, granted or saved.
    if (!box) {
        Log::Info("宝箱信息为空 ");
        return Close();
    }
    showBoxPanel->SetActive(false);
    showAwardPanel->SetActive(true);

    const TreasureBoxBaseInfo& row = *box->BaseInfo();
    const PropProbability chances = PropGetter::CreatePropProbability(row.Probability);
    const bool rolled_design = Random::Range(0, 9) < 3;
    // A design is tried only when the roll allows it, and a skin steps in when the roll fails or
    // no design can be drawn. GetDesign grants what it finds, so a box yields one design or one
    // skin, never both, with gold on top.
    if (!rolled_design || !GetDesign(chances)) GetSkin(chances);
    PayGold(row);
    // The box is given up before the save, so that the stored state does not hold both the prize
    // and the box it came from.
    EventCenter::Broadcast(EventCode::REMOVE_TREASURE_BOX, box);
    SaveAndUpload();
    PopIn();
}

bool BoxAwardView::GetDesign(const PropProbability& chances) {
    // The pool is reset before each draw, so GetDesign picks from a fresh one.
    PropGetter::Instance().ResetDesignHandOutPool();
    const auto design = PropGetter::Instance().GetDesign(chances);
    // Returning here leaves the profile and the panel untouched, which lets the caller fall back
    // on a skin.
    if (!design) return false;
    GrantDesign(*design);
    ShowDesignPicture(propIcon->Object(), design->ID);
    ShowProp(*design, "图纸");
    return true;
}

void BoxAwardView::GetSkin(const PropProbability& chances) {
    // This is the last resort for a prize, so a skin has to be found: the result is dereferenced
    // without a further fallback.
    const auto skin = PropGetter::Instance().GetSkin(chances);
    GrantSkin(*skin, 1);
    ShowSkinModel(propIcon->Object(), *skin);
    ShowProp(*skin, "材质");
}

// Fills in what designs and skins have in common; the callers draw the picture in propIcon
// themselves.
void BoxAwardView::ShowProp(const PropInfoBase& prop, const char* kind) {
    const Color color = CommonTool::GetColorByRarity(prop.RarityType());
    PropBgImage->SetSprite(GetBgIconByRarity(prop.RarityType()));
    // A quarter of the way to gold warms the rays while they still show the colour of the rarity.
    rays->SetColor(Lerp(color, theme::kGold, 0.25f).WithAlpha(0.7f));
    propName->SetText(prop.Name);
    propName->SetColor(color);
    propKind->SetText(kind);
}

void BoxAwardView::PayGold(const TreasureBoxBaseInfo& row) {
    // Golds holds the lower bound first and the upper bound second. The amount is rolled once, so
    // the number shown is the number paid.
    const int gold = Random::Range(row.Golds.at(0), row.Golds.at(1));
    goldCount->SetText(std::to_string(gold));
    AddGold(gold);
    // Sent after AddGold, so that listeners read the new balance.
    EventCenter::Broadcast(EventCode::UPDATE_USER_MONEY);
}

void BoxAwardView::PopIn() {
    SceneObject& button = closeAwardBtn->Object();
    // The button lies inside the prize and grows with it, but its own height of 0 keeps it out of
    // sight until the prize has finished.
    button.SetLocalScale({1, 0, 1});
    prize->SetLocalScale(0);
    // The callback refers to the scene object, not to a local of this method, so it may run after
    // PopIn has returned.
    Animate::Scale(*prize, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([&button] {
        Animate::Scale(button, 1, 0.3f);
    });
}

namespace {

void BuildLockedBox(BoxAwardView& view, const ui::Builder& body) {
    const ui::Builder stage = body.Well("Stage", ui::TopBand(0, 400));
    AddRays(stage, ui::Sized(392, 392), theme::kGold.WithAlpha(0.3f));
    for (int index = 0; auto& slot : view.boxModels) {
        // The first slot gets kind 1, the numbering that ShowTreasureBoxPanel counts on when it
        // picks a model.
        const auto kind = static_cast<AllEnum::TreasureBoxType>(++index);
        slot = stage.ModelSlot(NameOf(kind), ui::Sized(360, 310));
        ShowBoxModel(*slot, kind);
    }
    view.boxUnLockTime = stage.Label("boxUnLockTime", "", ui::BottomBand(8, 40), theme::kOverScene);
    view.boxIntroduce = body.Label("boxIntroduce", "", ui::TopBand(416, 88, 16));
    view.openButton =
        body.Button("openButton", "开启", ui::BottomLeft(0, 0, 200, 92), ui::Tone::Quiet, "lock");
    view.lookAdButton =
        body.Button("lookAdButton", "立即解锁", ui::BottomRight(0, 0, 356, 92), ui::Tone::Primary, "video");
}

void BuildPrize(BoxAwardView& view, const ui::Builder& prize) {
    // Kept so that PopIn can scale the card, title, gold and button as one.
    view.prize = prize.Object();
    const ui::Builder card = prize.Group("Card", ui::Center(0, 110, 360, 360));
    // White is only a starting colour; ShowProp tints the rays for each prize. They are added
    // before the card's images so as to lie behind them.
    view.rays = AddRays(card, ui::Sized(1000, 1000), kWhite);
    view.PropBgImage = card.Icon("PropBgImage", "", ui::Fill{});
    view.propIcon = card.Icon("propIcon", "", ui::Inset(56));
    view.propKind = card.Tag("propKind", "", ui::Bottom(0, -24));
    AddStarBurst(card, 420);
    prize.Label("Title", "恭喜获得", ui::Center(0, 420), theme::kBanner.Sized(84));
    view.propName = prize.Label("propName", "", ui::Center(0, -156), theme::kTitle.Outlined(theme::kInk));

    const ui::Builder gold = prize.Row("Gold", ui::Center(0, -262, 0, 80), {.gap = 12});
    gold.Icon("Icon", "coin", ui::Sized(68, 68));
    view.goldCount = gold.Label("goldCount", "", ui::Center, theme::kNumber.Sized(60).Tinted(theme::kGold));
    view.closeAwardBtn =
        prize.Button("closeAwardBtn", "收下", ui::Center(0, -420, 360, 96), ui::Tone::Primary);
}

}  // namespace

// Each part has a backdrop of its own, so that the hub can be tapped while neither shows.
void BuildBoxAwardView(ui::Builder& screen) {
    auto& view = screen.Add<BoxAwardView>();
    // The video component sits on the same screen as the view it refers to, and its reward event
    // is what triggers the unlocking.
    screen.Add<RewardedVideo>(EventCode::REWARDAD_OPENBOX, [&view] { view.UnLockBox(); });

    const ui::Builder locked = screen.Group("showBoxPanel").Hidden();
    view.showBoxPanel = locked.Object();
    // The title is left blank here and receives the name of the box in ShowTreasureBoxPanel.
    const ui::PopupParts popup = locked.Popup("Panel", "", {.height = 752, .close = "closeBtn"},
                                              [&](ui::Builder& body) { BuildLockedBox(view, body); });
    view.boxName = popup.title;
    view.closeBtn = popup.close;

    const ui::Builder award = screen.Group("showAwardPanel").Hidden();
    view.showAwardPanel = award.Object();
    award.Backdrop().SetColor(theme::kBackdrop.WithAlpha(0.9f));
    BuildPrize(view, award.Group("Prize"));
}

}  // namespace spinwright
