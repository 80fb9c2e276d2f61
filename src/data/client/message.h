#pragma once

#include <string>

namespace spinwright {

// The numbers of the server's actions.
enum class ActionCode {
    Null = 0,
    Login = 1001,
    GetRankList = 1002,
    GetUserRankInfo = 1003,
    MatchingEnemy = 1004,
    SettleScores = 1005,
};

// The argument of the event WEB_ACTION_RESPONES.
struct Message {
    int what = 0;
    std::string value;
    int actionCode = 0;
};

}  // namespace spinwright
