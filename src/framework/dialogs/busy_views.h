#pragma once

#include "framework/views/screen.h"

// The screens that ask the player to wait.
namespace spinwright {

// Covers a scene switch.
class AsynLoadingView : public ViewClass {
public:
    Ref<ui::Text> LoadText;
    // Seconds for one typing of the dots.
    float speed = 0.5f;

private:
    void OnCreate() override;
    void OnEnable() override { loadTween.Play(); }
    void OnDisable() override { loadTween.Pause(); }

    Animation loadTween;
};

// Shown while the game server's records are exchanged.
class LoadingView : public ViewClass {};

// Shown while the game waits for the network to come back.
class ReConnectNetworkView : public ViewClass {};

void BuildAsynLoadingView(ui::Builder& screen);
void BuildLoadingView(ui::Builder& screen);
void BuildReConnectNetworkView(ui::Builder& screen);

// A night sky that hides all behind it and takes the pointer.
void AddNightCurtain(const ui::Builder& screen);
// A drawn top that spins, in a pool of light.
void AddSpinningTop(const ui::Builder& parent, const ui::Place& place);

}  // namespace spinwright
