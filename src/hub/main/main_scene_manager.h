#pragma once

#include "engine/animation/animator.h"
#include "framework/shell/scene_base.h"
#include "making/cameras/close_up_view.h"

namespace spinwright {

// Marks a model of the hub that leads somewhere. Its animator knows the trigger "into".
class ClickAbleModel : public Component {
public:
    Ref<Animator> anim;
};

// Opens the hub's screens, lets its models speak in turn, and turns a tap on a model or a tab into the
// camera's glide to that model and the journey to its destination.
class MainSceneManager : public SceneBase {
public:
    void ButtonClickIntoScene(const std::string& key);
    void LoadNextScene(const std::string& key);
    SceneObject* GetShowModle(const std::string& key) const;

    void PlayCarousel();
    void StopCarousel() { Carousel_IsOn = Carousel_Cycle_IsOn = false; }
    // Shows the label of that model alone; -1 hides all.
    void SwitchCarousel(int index);
    // Runs the action if a double tap has just landed on a collider.
    void DoubleClick(const std::function<void()>& action) const;

    Ref<Camera> CurrentCamera;
    // Each is named by its destination's key, and has the children "Axis" and "info".
    std::vector<Ref<SceneObject>> ClickModleArray;
    // Both count from the tap.
    float WaitPlayAnimTime = 0.5f;
    float WaitLoadSceneTime = 2.5f;
    // The pause between two runs of the labels, and each label's time.
    float Carousel_Cycle_Time = 60;
    float Carousel_Time = 10;

private:
    void OnSceneCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnSceneDestroy() override;

    SceneObject* ModelUnderPointer() const;
    void ClickModel();
    void Enter(SceneObject& model);
    void CarouselAnim();

    Ref<CloseUpView> closeUpView;
    // The model on which the present press began.
    std::string SelectModelName;
    float Carousel_Cycle_Timer = 0, Carousel_Timer = 0;
    bool Carousel_Cycle_IsOn = false, Carousel_IsOn = false;
    int Carousel_Index = 0;
};

}  // namespace spinwright
