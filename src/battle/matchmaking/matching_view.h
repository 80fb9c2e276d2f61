#pragma once

#include "framework/views/screen.h"

namespace spinwright {

class UserTempInfo;

// Asks the server for an opponent once a second, until one's line-up has arrived or a minute has passed.
class MatchingView : public ViewClass {
public:
    void StartMatch();
    void EndMatch();
    void CancelMatching();

    Ref<ui::Text> MatchTimeText;

private:
    static constexpr float MatchTime = 1;
    static constexpr int MatchLimit = 60;

    void OnEnable() override;
    void OnFrame() override;
    void Tick();
    bool IsCandidateReady() const;
    void MatchingRespone(const std::string& uid);

    AllEnum::BattleType CurrentType = AllEnum::BattleType::Null;
    bool IsMatching = false;
    float MatchTimer = 0, ShowMatchTimer = 0;
    int MatchManyTimes = 0, ShowMatchTime = 0;
    // The candidate: whoever the latest reply named.
    std::shared_ptr<UserTempInfo> LastMatchEnemyInfo;
};

void BuildMatchingView(ui::Builder& screen);

}  // namespace spinwright
