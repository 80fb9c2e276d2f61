/*
 * Holds the scene recipes by name and carries out at most one load at a time. LoadAsync and Load
 * only note the request; AdvanceLoading does the work, first staging the scene and then activating
 * it through the world. The caller of LoadAsync shares the Loading, and can watch its progress or
 * hold back the activation.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace spinwright::Scenes {
namespace {

struct State {
    std::map<std::string, Recipe> recipes;
    std::shared_ptr<Loading> loading;
    bool in_one_go = false;
};

}  // namespace

void Register(std::string name, Recipe recipe) {
    PerRun<State>().recipes[std::move(name)] = std::move(recipe);
}

bool Exists(const std::string& name) {
    return PerRun<State>().recipes.contains(name);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : PerRun<State>().recipes) names.push_back(name);
    return names;
}

const std::string& Current() {
    return World::Get().Scene().Name();
}

std::shared_ptr<Loading> LoadAsync(const std::string& name) {
    if (!Exists(name)) throw std::invalid_argument("there is no scene named " + name);
    State& state = PerRun<State>();
    state.in_one_go = false;
    // A load that is replaced here gets no further progress, so its IsDone stays false.
    return state.loading = std::make_shared<Loading>(Loading{.scene = name});
}

void Load(const std::string& name) {
    LoadAsync(name);
    // Set after LoadAsync, which clears it.
    PerRun<State>().in_one_go = true;
}

void AdvanceLoading() {
    State& state = PerRun<State>();
    const auto loading = state.loading;
    if (!loading) return;
    if (loading->progress < Loading::kReady) {
        World::Get().StageScene(loading->scene, state.recipes.at(loading->scene));
        loading->progress = Loading::kReady;
        // An ordinary load stops here at 0.9 and is activated by a later call; one made by Load
        // goes straight on.
        if (!state.in_one_go) return;
    }
    if (!loading->allow_activation) return;
    // Cleared before the activation, so that a load requested by a hook of either scene is kept
    // for the next call.
    state.loading = nullptr;
    World::Get().ActivateStagedScene();
    loading->progress = 1;
    Log::Info("Loaded {}", loading->scene);
}

}  // namespace spinwright::Scenes
