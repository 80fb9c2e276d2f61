#pragma once

#include "battle/battle_fsm.h"
#include "framework/views/screen.h"

namespace spinwright {

// The moment before the launch: records both line-ups, and shows them face to face.
class PreviewPlayerAndEnemyState : public IBattleState {
public:
    explicit PreviewPlayerAndEnemyState(AllEnum::BattleType type)
        : IBattleState(BattleModelType::PreviewPlayerAndEnemyState), battleType(type) {}

    void StateStart() override;

private:
    AllEnum::BattleType battleType;
};

// That state's screen. It starts the launch three seconds after it opens.
void BuildPreviewPlayerAndEnemyView(ui::Builder& screen);

}  // namespace spinwright
