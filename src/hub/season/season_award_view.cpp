/*
 * Drives the two reward screens, which share the list handling in TaskAwardView. The season screen
 * rebuilds its rows at each opening, once last season's data has arrived, and empties them on
 * closing. The video screen makes its rows once and only refreshes them. In both, SetListInfo has
 * to run before UpdateList.
 */
#include "hub/season/season_award_view.h"

#include "data/sync/server_data_root.h"
#include "framework/constants/names.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/game_data.h"
#include "hub/widgets/grade_emblems.h"

namespace spinwright {
namespace {

std::string SideBySide(const std::string& left, const std::string& right) {
    return left + "         " + right;
}

}  // namespace

void TaskAwardView::OnCreate() {
    CloseBtn->clicked.Add([this] { Close(); });
}

// Appends rows without clearing old ones. A task that the table lacks is skipped in both lists, so
// infoList[i] still belongs to itemList[i].
void TaskAwardView::SetListInfo(TaskRange tasks) {
    for (int id = tasks.first; id <= tasks.last; ++id) {
        const auto task = StaticDataRoot::Instance().GetTaskData().GetInfosById(id);
        if (!task) continue;
        SceneObject& row = rows->AddCell();
        row.SetName(fmt::format("Task_{}", id));
        infoList.push_back(task);
        itemList.push_back(row);
    }
}

void TaskAwardView::UpdateList() const {
    if (itemList.empty()) return DialogControl::Instance().CreateToast("List is Null", kRed);
    for (std::size_t i = 0; i < itemList.size(); ++i)
        itemList[i]->Require<TaskAwardItem>().SetState(infoList[i]);
}

// The cells and both lists go together, because the lists refer to the cells by position.
void TaskAwardView::ClearInfo() {
    rows->Clear();
    itemList.clear();
    infoList.clear();
}

void SeasonAwardView::OnEnable() {
    ClearInfo();
    ServerDataRoot::Instance().GetUserDefineInfoServer().LoadData();
    mTempInfo = std::make_shared<UserTempInfo>(LocalProfile().UID());
    // The handle is kept so that OnDisable can cancel the request.
    fetch_ = WaitTimeManager::StartCoroutine(mTempInfo->RequireSelfAgoRankData(
        LastSeason, ServerKey::MaxScoreOf(LastSeason), [this] { UpdateUserInfo(); }));
    UIManager::Instance().Close(ResPath::COMMON_UI_RES, UIViewName::UI_BOTTOMBAR_VIEW);
}

void SeasonAwardView::OnDisable() {
    // Its late end would add a second set of rows to the next opening.
    WaitTimeManager::CancelWait(fetch_);
    ClearInfo();
    UIManager& views = UIManager::Instance();
    if (SceneObject* bar = views.FindView(ResPath::COMMON_UI_RES, UIViewName::UI_BOTTOMBAR_VIEW))
        views.ShowView(bar);
}

// Runs when the request ends. The best grade is worked out from the season's highest score, while
// the emblems follow its final score.
void SeasonAwardView::UpdateUserInfo() {
    const UserInfo& profile = LocalProfile();
    const TempRankInfo& season = mTempInfo->RankInfo;
    const int best = mTempInfo->CurrentMaxScore;
    const auto best_grade =
        StaticDataRoot::Instance().GetRankBaseData().GetInfoById(CommonTool::GetGradeByScore(best));

    NameText->SetLiteral(profile.NickName);
    RankText->SetText(
        SideBySide(fmt::format("排名: {}", season.Rank), fmt::format("积分: {}", season.Score)));
    MaxRankText->SetText(SideBySide("最高段位: " + best_grade->TitleName, fmt::format("最高积分: {}", best)));
    LadderText->SetText(
        SideBySide(fmt::format("天梯总场数: {}", season.TotalField()), "胜率: " + season.WinRate()));
    ResText->SetText(SideBySide(fmt::format("材质: {}/{}", profile.SkinAmount(), GameData::SkinCount),
                                fmt::format("图纸: {}/{}", profile.DesignAmount(), GameData::DesignCount)));
    ShowGradeEmblems(*HeadIcon, *GradeIcon, season.Score);

    SetListInfo(kSeasonTasks);
    // Must come before UpdateList: a row without this value has unknown progress and would show an
    // error toast instead of its task.
    for (const auto& row : itemList) row->Require<SeasonAwardItem>().CurrentMaxRank = best;
    UpdateList();
}

void GetSeasonAward_iOS::OnCreate() {
    TaskAwardView::OnCreate();
    SetListInfo(kVideoTasks);
    // Moving the rows to the front one by one reverses their display, so 1, 2, 3 becomes 3, 2, 1.
    // itemList keeps its order, so the pairing with infoList holds.
    for (const auto& row : itemList) row->SetSiblingIndex(0);
}

void GetSeasonAward_iOS::OnEnable() {
    // Refreshes the existing rows, since the count of watched videos may have grown since the last
    // opening.
    UpdateList();
    CondisionText->SetText(fmt::format("{}/60", LocalProfile().LookAdsTime));
}

}  // namespace spinwright
