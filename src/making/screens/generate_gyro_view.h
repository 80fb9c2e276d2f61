#pragma once

#include "framework/views/screen.h"

namespace spinwright {

class IGenerateGyroView : public IWidgetView {
public:
    virtual void SetSizeSlider(float sliderValue, const std::string& sliderText) = 0;
    virtual void SetDragSlider(float sliderValue, const std::string& sliderText) = 0;
    // Marks blade 1, 2 or 3 as the one in use.
    virtual void SwitchCutIcon(int cutId) = 0;
    // Switches the toggle that hides the design off.
    virtual void HidePreDesignTog() = 0;
    // Locks the confirm button for longer than the next block takes to arrive.
    virtual void ActiveConfirmBtn() = 0;

protected:
    ~IGenerateGyroView() = default;
};

// The controls of the bench, shown while the three parts are carved.
class GenerateGyroView : public WidgetView<IGenerateGyroView> {
public:
    void SetSizeSlider(float sliderValue, const std::string& sliderText) override;
    void SetDragSlider(float sliderValue, const std::string& sliderText) override;
    void SwitchCutIcon(int cutId) override;
    void HidePreDesignTog() override { hideTog->SetOn(false); }
    void ActiveConfirmBtn() override;

    Ref<ui::Button> ConfirmBtn;
    std::array<Ref<ui::Button>, 3> cutButtons;
    Ref<ui::Text> CutName, sizeMsg, dragMsg, partName;
    Ref<ui::Slider> cutSizeSlider, cutDragSlider;
    Ref<ui::Toggle> shakeTog, hideTog;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;
    void OnViewUpdate() override;
    void OnViewDestroy() override;
};

class GenerateGyroViewControl : public ViewBaseControl<IGenerateGyroView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
    void OnViewControlEnable() override;

private:
    void SwitchBlade(int id);
    void CutSizeOnValueChange(float value);
    void CutDragOnValueChange(float value);
    void ConfirmBtnOnClick();
};

void BuildGenerateGyroView(ui::Builder& screen);

}  // namespace spinwright
