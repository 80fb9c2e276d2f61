#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/template.h"
#include "framework/shell/guide.h"

namespace spinwright {

// Where the framework reaches the folders that are built on it. app/ fills these in.
struct Seams {
    static Seams& Get() { return PerRun<Seams>(); }

    // A scene switch saves, closes the views, and then runs the release steps in this order.
    std::function<void()> save_stores = [] {};
    std::vector<std::function<void()>> release_steps;

    // Adds further services to the persistent root.
    std::vector<Recipe> root_services;

    // Counts a completed video in the player's profile.
    std::function<void()> video_watched = [] {};
    // Stores the device id that native iOS code delivered.
    std::function<void(const std::string&)> device_id_arrived = [](const std::string&) {};

    // What the hub's hidden developer button does.
    std::function<void()> grant_cheats = [] {};

    // The tutorial's overlay.
    std::function<void(GuideStepName)> guide_step_done = [](GuideStepName) {};
    std::function<void()> show_guide = [] {};
};

}  // namespace spinwright
