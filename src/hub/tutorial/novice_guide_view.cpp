/*
 * Leads the player through the tutorial one step at a time, as an overlay that closes and reopens
 * between steps. A report by name reaches NextStep, and if it matches the running step, Advance
 * passes on to ExcuteStep, which shows the overlay and, after the step's delay, lets Excute make
 * that step current. isExcuting spans the wait, and while it is set neither a report nor another
 * start has an effect. After the last step onFinshGuide is emitted instead.
 */
#include "hub/tutorial/novice_guide_view.h"

#include "engine/core/per_run.h"
#include "framework/core/wait_time_manager.h"

namespace spinwright {

Ref<NoviceGuideView>& NoviceGuideView::_instance() {
    return PerRun<Ref<NoviceGuideView>>();
}

void NoviceGuideView::OnCreate() {
    _instance() = *this;
    guideController = Object().Child("Mask").Require<GuideController>();
    for (const SceneObject* step : Object().Child("Steps").Children())
        _guideSteps.emplace_back(step->Require<GuideStep>());
    HideAllSteps();
}

void NoviceGuideView::OnFirstFrame() {
    TipPanel->SetActive(true);
    for (SceneObject* child : TipPanel->Children()) child->SetActive(true);
    TipPanel->GetOrAdd<ui::CanvasGroup>().alpha = 0;
    WaitTimeManager::WaitTime(0.2f, [panel = TipPanel] {
        if (panel) panel->SetActive(false);
    });
}

ui::Canvas& NoviceGuideView::CurrentCanvas() {
    if (!canvas) canvas = UIManager::Instance().Object().Require<ui::Canvas>();
    return *canvas;
}

void NoviceGuideView::NextStep(GuideStepName stepName) {
    if (CurrentStep().StepName == stepName) Advance();
}

void NoviceGuideView::NextStep(const std::string& eventName) {
    if (CurrentStep().EventName == eventName) Advance();
}

void NoviceGuideView::Advance() {
    // A step that is reported twice must not hide the overlay under the start of the next.
    if (isExcuting) return;
    // The signal is emptied before it is emitted, so a second report of the last step raises
    // nothing.
    if (currentStep + 1 == std::ssize(_guideSteps)) return std::exchange(onFinshGuide, {}).Emit();
    Hide();
    ExcuteStep(currentStep + 1);
}

void NoviceGuideView::ExcuteStep(int index) {
    if (isExcuting) return;
    Show();
    HideAllSteps();
    // An index out of range leaves the overlay open with no step showing, and currentStep as it
    // was.
    if (index < 0 || index >= std::ssize(_guideSteps)) return;
    tempStep = index;
    isExcuting = true;
    const float delay = _guideSteps[index]->delayTime;
    if (delay == 0) return Excute();
    // A delayed call goes on while the overlay is hidden, so the start cannot stay pending.
    CallAfter(delay, [this] { Excute(); });
}

void NoviceGuideView::Excute() {
    // Cleared before the step runs, so that a report made during its start can already advance.
    isExcuting = false;
    currentStep = tempStep;
    curtain->SetActive(false);
    CurrentStep().Excute(*guideController, CurrentCanvas());
}

void NoviceGuideView::ResumeInHub() {
    // With IntoBattle at 4 and the player at 6, step 4 starts again; with none on the way back,
    // step 0 does.
    int index = currentStep;
    while (index > 0 && _guideSteps[index]->StepName != GuideStepName::IntoBattle) --index;
    ExcuteStep(index);
}

void NoviceGuideView::Show() {
    UIManager::Instance().ShowView(&Object());
}

void NoviceGuideView::Hide() {
    Close();
    guideController->Guide(CurrentCanvas(), nullptr, GuideType::Rect, TranslateType::Direct, 1);
}

void NoviceGuideView::HideAllSteps() {
    for (const auto& step : _guideSteps) step->Hide();
    TipPanel->SetActive(false);
}

}  // namespace spinwright
