#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"

// Scenes by name. A scene's recipe adds the top-level objects as children of the object it is given;
// they wake in that order.
namespace spinwright::Scenes {

// A load under way. The scene is built aside on the next frame and replaces the current one on the
// first later frame that allows it.
struct Loading {
    // What the progress stops at while the activation is held.
    static constexpr float kReady = 0.9f;

    std::string scene;
    float progress = 0;
    bool allow_activation = true;

    bool IsDone() const { return progress >= 1; }
};

void Register(std::string name, Recipe recipe);
bool Exists(const std::string& name);
std::vector<std::string> Names();

// The name of the current scene.
const std::string& Current();

// A later load takes the place of one under way. Throws for an unknown name.
std::shared_ptr<Loading> LoadAsync(const std::string& name);

// Builds and activates the scene in one go, at the start of the next frame.
void Load(const std::string& name);

// The engine's own call.
void AdvanceLoading();

}  // namespace spinwright::Scenes
