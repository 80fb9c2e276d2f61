/*
 * Runs a reward row: shows the task, decides whether it is open, claimed or out of reach, and pays
 * it out once. SetState must come first, as it stores the task and sets the state that a click
 * relies on. The subclasses supply only the progress figure. Claims are kept as flags in the
 * user's define data, and ClaimFlag is the one place that maps a task's id to its flag.
 */
#include "hub/season/season_award_item.h"

#include "data/sync/server_data_root.h"
#include "data/tables/static_data_root.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "making/widgets/prop_display.h"
#include "rewards/awards/prize_display.h"
#include "rewards/loot/grants.h"

namespace spinwright {
namespace {

using AllEnum::AwardState;
using Claims = UserDefineInfo;

// By task, from 1.
constexpr std::array kClaimFlags{&Claims::iOS_Task_1,     &Claims::iOS_Task_2,     &Claims::iOS_Task_3,
                                 &Claims::iOS_Task_4,     &Claims::iOS_Task_5,     &Claims::iOS_Task_6,
                                 &Claims::S2_Skin_1,      &Claims::S2_Skin_2,      &Claims::S2_Skin_3,
                                 &Claims::S2_Skin_4,      &Claims::S2_Skin_5,      &Claims::S2_Skin_6,
                                 &Claims::S2_Design_3004, &Claims::S2_Design_3005, &Claims::S2_Design_3006};

constexpr Color kOpenColor{0, 1, 0, 1}, kClosedColor{0.5f, 0.5f, 0.5f, 1};

// Both are null for a task that pays something else, or a row that the tables lack.
struct Reward {
    // Loads at most one of the two, by the task's type, and leaves the other null.
    explicit Reward(const TaskInfo& task) {
        StaticDataRoot& tables = StaticDataRoot::Instance();
        if (task.type == AllEnum::PropType::Skin) skin = tables.GetGyroSkinData().GetInfoById(task.PropID);
        if (task.type == AllEnum::PropType::Design)
            design = tables.GetGyroDesginData().GetInfoById(task.PropID);
    }

    // The cast gives both branches the common base type. With no skin it returns the design, which
    // may itself be null.
    const PropInfoBase* Prop() const { return skin ? static_cast<PropInfoBase*>(skin.get()) : design.get(); }

    std::shared_ptr<GyroSkinBaseInfo> skin;
    std::shared_ptr<GyroDesignBaseInfo> design;
};

void Refuse(const std::string& reason) {
    DialogControl::Instance().CreateToast(reason, kRed);
}

}  // namespace

void TaskAwardItem::OnFirstFrame() {
    ClickBtn->clicked.Add([this] { ClickAction(); });
    HeadIconBtn->clicked.Add([this] { ShowPropInfo(); });
}

// While progress is unknown the row keeps its former content and state. A claim outranks progress:
// with a ReachValue of 20, progress 19 gives Cannot and 20 gives Can, but a claimed task gives
// IsGet at either.
void TaskAwardItem::SetState(const std::shared_ptr<TaskInfo>& task) {
    const std::optional<int> progress = Progress();
    if (!progress) return Refuse("初始化异常");
    Show(task);
    SetTipColor(VerifyID(task->ID)             ? AwardState::IsGet
                : *progress < task->ReachValue ? AwardState::Cannot
                                               : AwardState::Can);
}

void TaskAwardItem::Show(const std::shared_ptr<TaskInfo>& task) {
    info = task;
    ConditionText->SetText(task->Condition);
    const Reward reward(*task);
    const PropInfoBase* prop = reward.Prop();
    // Falls back to the task's own name when there is neither a skin nor a design; the icon and
    // picture are then left as they were.
    NameText->SetText(fmt::format("{} x{}", prop ? prop->Name : task->Name, task->PropCount));
    if (prop) HeadIconBtn->Object().Require<ui::Image>().SetSprite(GetBgIconByRarity(prop->RarityType()));
    if (reward.skin) ShowSkinModel(ShowImage->Object(), *reward.skin);
    if (reward.design) ShowDesignPicture(ShowImage->Object(), reward.design->ID);
}

// Returns a pointer into the live user data, so writing through it changes the stored flag. An id
// outside this screen's range gives null.
bool* TaskAwardItem::ClaimFlag(int id) const {
    if (id < tasks_.first || id > tasks_.last) {
        Log::Error("Is Null");
        return nullptr;
    }
    // Ids start at 1 and the array at 0: task 7, the first of the season, reads entry 6,
    // S2_Skin_1. The ranges end at 15, the array's length, so a new task needs a new entry.
    return &(*UserDataRoot::Instance().GetUserDefineData().GetInfo().*kClaimFlags[id - 1]);
}

bool TaskAwardItem::VerifyID(int id) const {
    const bool* is_claimed = ClaimFlag(id);
    // A missing flag counts as claimed, which keeps a reward that couldn't be recorded from being
    // paid.
    return !is_claimed || *is_claimed;
}

void TaskAwardItem::SetTipColor(AwardState state) {
    currentState = state;
    const bool is_open = state == AwardState::Can;
    StateText->SetText(is_open ? "可领取" : state == AwardState::IsGet ? "已领取" : "未达成");
    StateText->SetColor(is_open ? kOpenColor : kClosedColor);
    Object().Require<ui::CellFrame>().SetSelected(is_open);
}

// Makes its checks before granting anything, then grants, records the claim and redraws the row as
// claimed.
void TaskAwardItem::ClickAction() {
    PlayClick();
    if (!Progress()) return Refuse("初始化异常");
    // The state starts as Cannot, so a row that was never given a task stops here, before info is
    // read.
    if (currentState == AwardState::Cannot) return Refuse("条件不满足");
    // The flag, not the label: the server may have reported a claim since the row was shown.
    if (VerifyID(info->ID)) return Refuse("奖励已领取过");

    const Reward reward(*info);
    // A task that pays neither a skin nor a design ends here, with its flag still unset.
    if (!reward.Prop()) return Refuse("初始化异常");
    if (reward.skin) GrantSkin(*reward.skin, info->PropCount);
    if (reward.design) GrantDesign(*reward.design);
    DialogControl::Instance().CreateToast(reward.Prop()->Name + " 领取成功！");
    SaveInfo();
    SetState(info);
}

// The flag is set before both saves, so that the saved data includes the claim.
void TaskAwardItem::SaveInfo() const {
    if (bool* is_claimed = ClaimFlag(info->ID)) *is_claimed = true;
    UserDataRoot::Instance().SaveAllData();
    ServerDataRoot::Instance().SaveBaseData();
}

void TaskAwardItem::ShowPropInfo() const {
    PlayClick();
    // Unlike a claim, this click has no state to stop it early, so it tests for the task itself.
    if (!info) return Log::Error("info is null");
    const Reward reward(*info);
    if (reward.Prop()) DialogControl::Instance().ShowCustomDilaog(reward.Prop()->Introduce, "介 绍");
}

std::optional<int> SeasonAwardItem::Progress() const {
    // A best score of 0 is a known value; only -1 means that the view hasn't supplied one yet.
    return CurrentMaxRank == kUnset ? std::nullopt : std::optional(CurrentMaxRank);
}

std::optional<int> GetSeasonAwardItem_iOS::Progress() const {
    // Known from the start, as it comes from the local profile.
    return LocalProfile().LookAdsTime;
}

}  // namespace spinwright
