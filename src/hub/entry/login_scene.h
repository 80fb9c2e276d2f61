#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// The logo and the health notice, each faded in and out, before the start screen.
class LoginView : public ViewClass {
public:
    Ref<SceneObject> LogoGo, Anti_AddictionGo;
    float animTime = 1;
    float animDelay = 1.5f;

private:
    void OnFirstFrame() override;
    Task Play();
};

// The game's name, over a line that says what it is about.
ui::Builder AddLogo(const ui::Builder& parent, const ui::Place& place);

void BuildLoginView(ui::Builder& screen);
void BuildLoginScene(SceneObject& scene);

}  // namespace spinwright
