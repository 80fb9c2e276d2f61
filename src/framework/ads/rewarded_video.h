#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/core/event_code.h"

namespace spinwright {

// A screen's side of a rewarded video. Added to the screen's object, it marks the reward as earned
// when the slot's event comes, and grants it on the screen's next frame:
//     Object().Add<RewardedVideo>(EventCode::REWARDAD_UPDATE_SHOP, [this] { Refresh(); });
class RewardedVideo : public Component {
public:
    // Whether a hidden screen hears the event too; it is then granted when the screen next shows.
    enum class Listening { Always, WhileShown };

    RewardedVideo(EventCode event, std::function<void()> grant, Listening listening = Listening::Always)
        : event_(event), grant_(std::move(grant)), listening_(listening) {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void AsynGetAdAward();

    EventCode event_;
    std::function<void()> grant_;
    Listening listening_;
    bool isAward = false;
};

}  // namespace spinwright
