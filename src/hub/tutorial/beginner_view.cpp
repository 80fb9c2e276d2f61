/*
 * Shows short pages of tips that the player turns with two buttons. BuildBeginnerView fills three
 * lists of pages, and the SET_BEGINNER_MESSAGE event makes SetMessage copy one of them into
 * currentGroup and show its first page. From then on ShowPage does all the turning and decides
 * which buttons are visible, so the screen has no pages to turn until that event arrives.
 */
#include "hub/tutorial/beginner_view.h"

#include "framework/core/event_center.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {

void BeginnerView::OnCreate() {
    for (const auto& button : {nextBtn, lastBtn, CloseBtn}) button->clicked.Add([] { PlayClick(); });
    nextBtn->clicked.Add([this] { ShowPage(currentIndex + 1); });
    lastBtn->clicked.Add([this] { ShowPage(currentIndex - 1); });
    CloseBtn->clicked.Add([this] { Close(); });
    EventCenter::AddListener(EventCode::SET_BEGINNER_MESSAGE, this, &BeginnerView::SetMessage);
}

void BeginnerView::OnEnable() {
    // Both turning buttons stay hidden until a message has chosen the pages, as currentGroup may
    // still be empty.
    nextBtn->SetActive(false);
    lastBtn->SetActive(false);
}

void BeginnerView::OnDestroy() {
    // Undoes the registration in OnCreate, so that the event cannot reach a destroyed view.
    EventCenter::RemoveListener(EventCode::SET_BEGINNER_MESSAGE, this, &BeginnerView::SetMessage);
}

void BeginnerView::SetMessage(AllEnum::BeginnerMessage message) {
    using enum AllEnum::BeginnerMessage;
    // Any message other than the two named here falls back to the main tips.
    currentGroup = message == GenerateSceneTip ? generateTip
                   : message == BattleSceneTip ? battleTip
                                               : mainTip;
    // Must precede ShowPage, which shows the button again at once if the group has a single page.
    CloseBtn->SetActive(false);
    ShowPage(0);
}

// The close button comes with the last page, and then stays.
void BeginnerView::ShowPage(int index) {
    // The group must hold at least one page, since std::clamp needs a range whose upper end is not
    // below 0. With three pages last is 2, so index 3 stays on page 2 and index -1 on page 0.
    const int last = static_cast<int>(currentGroup.size()) - 1;
    currentIndex = std::clamp(index, 0, last);
    showImage->LoadSprite(ui::IconPath(currentGroup[currentIndex].picture));
    caption->SetText(currentGroup[currentIndex].caption);
    lastBtn->SetActive(currentIndex > 0);
    nextBtn->SetActive(currentIndex < last);
    if (currentIndex == last) CloseBtn->SetActive(true);
}

void BuildBeginnerView(ui::Builder& screen) {
    auto& view = screen.Add<BeginnerView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    view.mainTip = {{"chisel", "先去制作一只陀螺，\n再带它上场对战。"},
                    {"chest", "打赢能得宝箱，\n里面有新的图纸和材质。"},
                    {"calendar", "每天来签到，都有礼物拿。"}};
    view.battleTip = {{"hand", "按住战斗盘拖动，松手发射。\n拖向哪一角，哪项属性就多得加成。"},
                      {"repair", "出战会磨掉耐久，\n记得用胶水修复。"}};
    view.generateTip = {{"blueprint", "顶、腰、足三段，\n各选一张图纸和一种材质。"},
                        {"hand", "按住空白处拖动刻刀。\n阻力越大，刀走得越慢越稳。"},
                        {"gyro", "雕得越像图纸，陀螺越强。"}};
    view.CloseBtn =
        screen
            .Popup("Panel", "小贴士", {.height = 640},
                   [&](ui::Builder& body) {
                       body.Glow("Glow", ui::Top(0, 0, 360, 260));
                       view.showImage = body.Icon("showImage", "", ui::Top(0, 40, 180, 180));
                       view.caption = body.Label("Caption", "", ui::TopBand(260, 110));
                       view.lastBtn = body.Button("lastBtn", "上一页", ui::BottomLeft(0, 0), ui::Tone::Quiet);
                       view.nextBtn =
                           body.Button("nextBtn", "下一页", ui::BottomRight(0, 0), ui::Tone::Primary);
                   })
            .close;
}

}  // namespace spinwright
