#pragma once

#include <functional>

namespace spinwright {

// Reports the ladder battle just fought to the server. When the reply comes, it writes both players'
// battle records and monthly bests and then calls back, unless the scene has been left by then.
// `change` is what the winner gained and the loser lost.
void SettleLadderBattle(std::function<void(int score_before, int change)> on_settled);

}  // namespace spinwright
