#pragma once

#include "framework/views/screen.h"

namespace spinwright {

using IReadyPlayView = IWidgetView;

// The mode menu: the ladder, the brawl, and the way back to the hub.
class ReadyPlayView : public WidgetView<IReadyPlayView> {
public:
    Ref<ui::Button> ReturnBtn;

private:
    void OnViewAwake() override;
    void OnViewEnable() override;
};

class ReadyPlayViewContorl : public ViewBaseControl<IReadyPlayView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override;
};

void BuildReadyPlayView(ui::Builder& screen);

}  // namespace spinwright
