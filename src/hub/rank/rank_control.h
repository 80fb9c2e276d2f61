#pragma once

#include "hub/rank/rank_view.h"

namespace spinwright {

// Fetches the ranking, and then its players a batch at a time as the list is scrolled.
class RankControl : public ViewBaseControl<IRankView> {
public:
    static constexpr int MaxRankNumber = 100;
    static constexpr int UpdateRankNumber = 10;

    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;
    void OnViewControlDisable() override;

private:
    void Open();
    void Start(Task fetch);
    void TakeRanking(const std::vector<std::string>& uids);
    void OnScrolled(float value);
    Task LoadBatch();
    void ShowRow(const std::shared_ptr<UserTempInfo>& player);

    // Where the latest batch starts in mUserTempInfos, and whether it is still loading.
    int CurrentRankNumber = 0;
    bool IsUpdateRankList = true;
    // The rows, by rank.
    std::map<int, Ref<SceneObject>> ItemDict;
    std::vector<std::shared_ptr<UserTempInfo>> mUserTempInfos;
    // They use this controller, so they end when the screen hides.
    std::vector<TaskHandle> fetches_;
};

}  // namespace spinwright
