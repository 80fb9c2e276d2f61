#pragma once

#include "data/sync/user_temp_info.h"
#include "framework/views/screen.h"
#include "hub/season/season_award_item.h"

namespace spinwright {

// What the two reward screens share: a list with a row for each task.
class TaskAwardView : public ViewClass {
public:
    Ref<ui::Button> CloseBtn;
    Ref<ui::List> rows;

protected:
    void OnCreate() override;
    // A task that the table lacks gets no row.
    void SetListInfo(TaskRange tasks);
    void UpdateList() const;
    void ClearInfo();

    std::vector<Ref<SceneObject>> itemList;
    std::vector<std::shared_ptr<TaskInfo>> infoList;
};

// The player's standing in the past season, and the rewards that it earns.
class SeasonAwardView : public TaskAwardView {
public:
    static constexpr const char* LastSeason = "202103";

    Ref<ui::Image> HeadIcon, GradeIcon;
    Ref<ui::Text> NameText, RankText, MaxRankText, LadderText, ResText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUserInfo();

    std::shared_ptr<UserTempInfo> mTempInfo;
    TaskHandle fetch_;
};

// The rewards for watched videos, the last one on top.
class GetSeasonAward_iOS : public TaskAwardView {
public:
    Ref<ui::Text> CondisionText;

private:
    void OnCreate() override;
    void OnEnable() override;
};

void BuildSeasonAwardView(ui::Builder& screen);
void BuildVideoAwardView(ui::Builder& screen);

}  // namespace spinwright
