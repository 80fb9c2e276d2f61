#pragma once

#include "art/kit/builder.h"
#include "data/tables/rows.h"

namespace spinwright {

// The tasks that each of the two reward screens lists.
struct TaskRange {
    int first, last;
};
inline constexpr TaskRange kVideoTasks{1, 6}, kSeasonTasks{7, 15};

// The row of a reward that can be claimed once, when the player's progress has reached its task's value.
class TaskAwardItem : public Component {
public:
    // Shows the task, and whether its reward can be claimed.
    void SetState(const std::shared_ptr<TaskInfo>& task);
    // Whether the task's reward has been claimed. A task of another screen counts as claimed.
    bool VerifyID(int id) const;

    Ref<ui::Text> StateText, NameText, ConditionText;
    Ref<ui::Image> ShowImage;
    Ref<ui::Button> ClickBtn, HeadIconBtn;

protected:
    explicit TaskAwardItem(TaskRange tasks) : tasks_(tasks) {}

    // Nothing while it is unknown.
    virtual std::optional<int> Progress() const = 0;

private:
    void OnFirstFrame() override;
    void Show(const std::shared_ptr<TaskInfo>& task);
    void SetTipColor(AllEnum::AwardState state);
    void ClickAction();
    void SaveInfo() const;
    void ShowPropInfo() const;
    bool* ClaimFlag(int id) const;

    TaskRange tasks_;
    std::shared_ptr<TaskInfo> info;
    AllEnum::AwardState currentState = AllEnum::AwardState::Cannot;
};

// A reward for the best ladder score of the past season.
class SeasonAwardItem : public TaskAwardItem {
public:
    SeasonAwardItem() : TaskAwardItem(kSeasonTasks) {}

    int CurrentMaxRank = kUnset;

private:
    static constexpr int kUnset = -1;

    std::optional<int> Progress() const override;
};

// A reward for watched videos.
class GetSeasonAwardItem_iOS : public TaskAwardItem {
public:
    GetSeasonAwardItem_iOS() : TaskAwardItem(kVideoTasks) {}

private:
    std::optional<int> Progress() const override;
};

}  // namespace spinwright
