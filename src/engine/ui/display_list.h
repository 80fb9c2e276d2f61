#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace spinwright {
class Drawable;
}

namespace spinwright::ui {

// What an object inherits from those above it.
struct Ambience {
    const Canvas* root = nullptr;
    Mat4 world_to_screen{1};
    int order = 0;
    Box2 clip;
    // What the eye sees of the screen points above: canvas groups' scales. Hit tests leave it out.
    Mat4 drawn{1};
    float alpha = 1;
    bool blocks_pointer = true;
    bool dimmed = false;
    // Of the pressed control that it is part of, with the screen point that the control sinks towards.
    float pressure = 0;
    Vec2 press_center{0};
};

// An object on the screen that shows something or catches the pointer.
struct Shown {
    SceneObject* object = nullptr;
    Ambience ambience;
    Graphic* graphic = nullptr;
    bool catches_pointer = false;
    // Everything of one model; such an entry has nothing else.
    std::vector<Drawable*> models;
};

// The running topmost canvases.
std::vector<Canvas*> RootCanvases();

// From the bottom of the pile to its top. What masks hide altogether is left out.
std::vector<Shown> BuildDisplayList();

// The object's T if it is running, or null.
template <class T>
T* Running(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* match = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) return match;
    }
    return nullptr;
}

// The object or the nearest one above it with a running T, or null.
template <class T>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !Running<T>(*object)) object = object->Parent();
    return object;
}

}  // namespace spinwright::ui
