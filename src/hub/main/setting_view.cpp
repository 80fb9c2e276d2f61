/*
 * Lays out the settings popup and puts its controls to work. BuildSettingView fills the view's
 * references, OnCreate attaches handlers to them, and OnEnable loads the stored volumes and frame
 * rate into the controls. A change is applied to the running game and written to the preferences
 * in the same handler, so there is no separate save step. The service and language buttons have no
 * setting behind them and only answer with a toast.
 */
#include "hub/main/setting_view.h"

#include "framework/constants/names.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/game_data.h"
#include "framework/tools/fps_counter.h"
#include "platform/device.h"
#include "platform/log.h"

namespace spinwright {
namespace {

void SayNotOpenYet() {
    PlayClick();
    DialogControl::Instance().CreateToast(SettingView::tipStr);
}

ui::Builder AddRow(const ui::Builder& body, int index, const char* icon, const char* label) {
    // Rows are 100 high and start 112 apart, which leaves 12 between them: row 3 runs from 336 to
    // 436.
    const ui::Builder row = body.Well(label, ui::TopBand(index * 112.0f, 100));
    row.Icon("Icon", icon, ui::Left(20, 0, 48, 48));
    row.Label("Label", label, ui::Left(82, 0), theme::kHeading.Tinted(theme::kPaper));
    return row;
}

// A value between two arrows.
ui::Text& AddStepper(const ui::Builder& row, const std::string& name, Ref<ui::Button>& left,
                     Ref<ui::Button>& right) {
    left = row.IconButton(name + "LeftBtn", "back", ui::Right(316, 0, 64, 64));
    right = row.IconButton(name + "RightBtn", "back", ui::Right(20, 0, 64, 64));
    // Both arrows use the same icon; flipping x on the icon alone turns this one round and leaves
    // the button itself as it is.
    right->Object().Child("Icon").SetLocalScale({-1, 1, 1});
    return row.Label(name + "Text", "", ui::Right(90, 0, 220, 60), theme::kNumber.Tinted(theme::kGold));
}

}  // namespace

void SettingView::OnCreate() {
    MusicSlider->changed.Add([](float volume) {
        AudioManager::Instance().SetMusicVolum(volume);
        platform::Prefs().SetFloat(AllPrefs::MusicValue, volume);
    });
    EffectSlider->changed.Add([](float volume) {
        AudioManager::Instance().SetEffectVolum(volume);
        platform::Prefs().SetFloat(AllPrefs::EffectValue, volume);
    });
    ResetBtn->clicked.Add([this] {
        // Only moves the sliders; setting and saving the volumes is left to the two changed
        // handlers above.
        MusicSlider->SetValue(1);
        EffectSlider->SetValue(1);
        PlayClick();
    });
    for (const auto& button : {ServiceBtn, LanguageLeftBtn, LanguageRightBtn})
        button->clicked.Add(SayNotOpenYet);
    // With just two rates to choose from, either arrow means the other one, so both share a
    // handler.
    for (const auto& button : {QualityLeftBtn, QualityRightBtn})
        button->clicked.Add([this] { SwitchFrameRate(); });
    CloseBtn->clicked.Add([this] { Leave(); });
    NoviceBtn->clicked.Add([this] {
        Leave();
        UIManager::Instance().Open(ResPath::GUIDE_UI_RES, UIViewName::UI_START_NOVICE_GUIDE_TIP_VIEW);
    });
}

void SettingView::OnEnable() {
    MusicSlider->SetValue(GameData::MusicValue());
    EffectSlider->SetValue(GameData::EffectValue());
    FrameRateText->SetText(std::to_string(platform::Prefs().GetInt(AllPrefs::GameFrameRate, 60)));
}

// Any stored rate other than 30 turns to 30, and 30 turns to 60.
void SettingView::SwitchFrameRate() {
    PlayClick();
    // Read as the screen shows it, so that the first press changes what the player sees.
    const int rate = platform::Prefs().GetInt(AllPrefs::GameFrameRate, 60) == 30 ? 60 : 30;
    FrameRateText->SetText(std::to_string(rate));
    Log::Info("Set Game FrameRate {}", rate);
    platform::Prefs().SetInt(AllPrefs::GameFrameRate, rate);
    FPSCounter::Instance().SetGameFrameRate(rate);
}

// The close button and the tutorial button both go through here, so the main view is opened before
// the tutorial's tip.
void SettingView::Leave() {
    PlayClick();
    Close();
    UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, UIViewName::UI_MAIN_VIEW);
}

void BuildSettingView(ui::Builder& screen) {
    auto& view = screen.Add<SettingView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    const ui::PopupParts popup = screen.Popup("Panel", "设置", {.height = 800}, [&](ui::Builder& body) {
        const ui::Place track = ui::Right(30, 0, 340, 56);
        view.MusicSlider = AddRow(body, 0, "music", "音乐").Slider("MusicSlider", track, {.value = 1});
        view.EffectSlider = AddRow(body, 1, "sound", "音效").Slider("EffectSlider", track, {.value = 1});
        view.FrameRateText = AddStepper(AddRow(body, 2, "clock", "帧率"), "Quality", view.QualityLeftBtn,
                                        view.QualityRightBtn);
        AddStepper(AddRow(body, 3, "scroll", "语言"), "Language", view.LanguageLeftBtn, view.LanguageRightBtn)
            .SetText("简体中文");
        view.ResetBtn = body.Button("ResetBtn", "重置音量", ui::BottomLeft(0, 108, 280, 84), ui::Tone::Quiet);
        view.ServiceBtn =
            body.Button("ServiceBtn", "联系客服", ui::BottomRight(0, 108, 280, 84), ui::Tone::Quiet);
        view.NoviceBtn =
            body.Button("NoviceBtn", "新手引导", ui::BottomBand(0, 92), ui::Tone::Secondary, "hand");
    });
    // The popup makes its own close button, so this reference can only be taken once Popup has
    // returned.
    view.CloseBtn = popup.close;
}

}  // namespace spinwright
