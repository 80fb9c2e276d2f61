#pragma once

#include "data/records/user_gyro_info.h"
#include "framework/views/screen.h"
#include "making/widgets/radar_controller.h"

namespace spinwright {

class ICompleteGyroView : public IWidgetView {
public:
    // Gives the gyro the name in the field, whatever that is.
    virtual void SaveGyroName() = 0;

protected:
    ~ICompleteGyroView() = default;
};

// The finished gyro, to be named and kept, or carved again.
class CompleteGyroView : public WidgetView<ICompleteGyroView> {
public:
    void SaveGyroName() override { gyroInfo->Name = nameInputField->GetText(); }

    Ref<ui::InputField> nameInputField;
    Ref<ui::Slider> completeSlider;
    Ref<ui::Text> completeText;
    Ref<RadarController> radarController;
    DurabilityBar durability;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;

    std::shared_ptr<UserGyroInfo> gyroInfo;
};

class CompleteGyroViewControl : public ViewBaseControl<ICompleteGyroView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;

private:
    void ConfirmButtonOnClick();
    void Keep();
};

void BuildCompleteGyroView(ui::Builder& screen);

}  // namespace spinwright
