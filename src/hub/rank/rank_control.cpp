/*
 * Fills the rank list in batches. Opening the screen resets the state and checks the network, then
 * fetches the uids and the details of the first ten players; scrolling close to the end asks for
 * the next ten. IsUpdateRankList is the lock: it is set before a batch starts and cleared when the
 * batch is through.
 */
#include "hub/rank/rank_control.h"

#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "data/sync/user_temp_data.h"
#include "framework/core/wait_time_manager.h"

namespace spinwright {
namespace {

// The scroll bar's value falls to 0 at the end of the list.
constexpr float kNearTheEnd = 0.05f;

}  // namespace

void RankControl::OnViewControlAwake() {
    m_viewInterface->ButtonAddAction("Close", [this] { m_viewInterface->CloseView(); });
    m_viewInterface->ScrollBarAddAction("RankList", [this](float value) { OnScrolled(value); });
}

void RankControl::OnViewControlEnable() {
    IsUpdateRankList = true;
    CurrentRankNumber = 0;
    ServerDataManager::Instance().CheckNetwork([self = Ref<RankControl>(this)] {
        if (self) self->Open();
    });
}

void RankControl::OnViewControlDisable() {
    // The member is emptied before anything is cancelled, so the loop walks a list of its own.
    // Rows are only hidden, and wait in ItemDict for the next opening.
    for (TaskHandle& fetch : std::exchange(fetches_, {})) WaitTimeManager::CancelWait(fetch);
    for (const auto& [rank, row] : ItemDict) {
        if (row) row->SetActive(false);
    }
    mUserTempInfos.clear();
}

void RankControl::Open() {
    Start(ServerDataManager::GetRankList(TimeTool::GetTimeSpanServer(), MaxRankNumber, "",
                                         std::bind_front(&RankControl::TakeRanking, this)));
    const auto own = UserDataRoot::Instance().GetUserTempData().GetUser();
    Start(own->RequireRankInfoData(
        [this, own] { m_viewInterface->GetUserInfoPanel().Require<RankItemInfo>().Show(*this, own); }));
}

void RankControl::Start(Task fetch) {
    fetches_.push_back(WaitTimeManager::StartCoroutine(std::move(fetch)));
}

void RankControl::TakeRanking(const std::vector<std::string>& uids) {
    for (const std::string& uid : uids) mUserTempInfos.push_back(std::make_shared<UserTempInfo>(uid));
    Start(LoadBatch());
}

// Later batches start at 10, 20 and so on up to 90; at 100 none starts, and the lock stays shut
// until the screen opens again.
void RankControl::OnScrolled(float value) {
    if (value >= kNearTheEnd || IsUpdateRankList) return;
    IsUpdateRankList = true;
    CurrentRankNumber += UpdateRankNumber;
    if (CurrentRankNumber < MaxRankNumber) Start(LoadBatch());
}

Task RankControl::LoadBatch() {
    // With 37 names, the batch at 30 stops at 37, and the one at 40 only opens the lock.
    const int end = std::min<int>(CurrentRankNumber + UpdateRankNumber, std::ssize(mUserTempInfos));
    for (int i = CurrentRankNumber; i < end; ++i) {
        const std::shared_ptr<UserTempInfo> player = mUserTempInfos[i];
        const Task fetch = player->RequireRankInfoData();
        co_await fetch;
        ShowRow(player);
    }
    IsUpdateRankList = false;
}

// Call it once the rank data is there, since the rank is the key. A new rank gets an empty
// reference, filled in place.
void RankControl::ShowRow(const std::shared_ptr<UserTempInfo>& player) {
    Ref<SceneObject>& row = ItemDict[player->RankInfo.Rank];
    if (!row) row = m_viewInterface->CreateItem();
    row->SetActive(true);
    row->Require<RankItemInfo>().Show(*this, player);
}

}  // namespace spinwright
