#pragma once

#include "art/kit/builder.h"
#include "engine/render/camera.h"

// What the developers' scenes are made of.
namespace spinwright {

class GenerateGyro;

struct DevSceneOptions {
    std::string title;
    // How to work the scene.
    std::string hint;
    Vec3 camera{0, 3.2f, -5.5f};
    Vec3 look_at{0, 1.2f, 0};
    // False leaves the scene under the open sky.
    bool workshop = true;
};

struct DevScene {
    ui::Builder canvas;
    Camera& camera;
};

// Gives the scene its manager, a camera, light, and the object "Canvas" with the title and the hint.
DevScene SetUpDevScene(SceneObject& scene, const DevSceneOptions& options);

// Adds a grid of buttons along the bottom of the canvas, with room for that many rows of three.
ui::Builder AddButtonDeck(const ui::Builder& canvas, int rows);
ui::Button& AddDeckButton(const ui::Builder& deck, std::string name, std::string text,
                          std::function<void()> action);

// Adds a wooden part that shows whatever profile it is given, and neither spins nor is carved.
GenerateGyro& AddStillPart(SceneObject& scene, Vec3 position);

// Adds a line under the hint that asks for its text every frame.
void AddReadout(const ui::Builder& canvas, std::function<std::string()> text);

}  // namespace spinwright
