#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace spinwright {

// The named performances of a model. Its recipe says what each trigger plays, so that game code can
// ask for one without knowing the model's parts.
class Animator : public Component {
public:
    Animator& On(std::string trigger, std::function<void()> play) {
        performances_[std::move(trigger)] = std::move(play);
        return *this;
    }

    // Does nothing while the animator is disabled, or for a trigger that the model lacks.
    void SetTrigger(const std::string& trigger) const {
        const auto found = performances_.find(trigger);
        if (IsEnabled() && found != performances_.end()) found->second();
    }

private:
    std::map<std::string, std::function<void()>> performances_;
};

}  // namespace spinwright
