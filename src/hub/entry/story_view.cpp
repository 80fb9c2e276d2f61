/*
 * Fades the story page in while its text is typed out, then leaves for the tutorial's offer at a
 * press of its button. BuildStoryView fills the references that the two lifecycle methods use, so
 * it has to finish before either of them runs.
 */
#include "hub/entry/story_view.h"

#include "framework/constants/names.h"
#include "framework/dialogs/busy_views.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {
namespace {

constexpr const char* kStory =
    "每逢灯市开张，长街尽头总会响起\n陀螺相撞的声音。\n\n"
    "师父说，好陀螺是一刀一刀旋出来的：\n<color=#ffd873>顶</color>要稳，<color=#ffd873>腰</color>要沉，"
    "<color=#ffd873>足</color>要尖。\n\n"
    "今夜他远游去了，只留下一台旧车床、\n三张图纸，和一张字条——\n\n"
    "<color=#ffd873>「铺子归你了。\n去旋一只转到最后的陀螺吧。」</color>";

}  // namespace

void StoryView::OnEnable() {
    MCanvasGroup->alpha = 0.5f;
    Animate::Fade(*MCanvasGroup, 1, 1);
    // A typing run left from an earlier showing would go on changing the same text beside the new
    // one.
    typing_.Kill();
    typing_ = Animate::TypeText(*storyText, storyText->GetText(), 8).SetEase(Ease::Linear).SetDelay(1);
    // Hides the letters at once; otherwise the whole story would stand there until the delay is
    // over.
    storyText->SetShownLetters(0);
}

void StoryView::OnFirstFrame() {
    SkipBtn->clicked.Add([this] {
        // Stored here and not in NoviceAction, so a direct call of that method leaves the story
        // due again.
        PrefsConfig::SetBool(AllPrefs::ShowStoryView, false);
        NoviceAction();
    });
}

void StoryView::NoviceAction() {
    PlayClick();
    Close();
    UIManager::Instance().Open(ResPath::GUIDE_UI_RES, UIViewName::UI_START_NOVICE_GUIDE_TIP_VIEW);
}

void BuildStoryView(ui::Builder& screen) {
    auto& view = screen.Add<StoryView>();
    // Over the notice board, which opens in the same frame.
    view.m_UILayer = AllEnum::UILayerType::UI_GuideView;
    AddNightCurtain(screen);
    const ui::Builder page = screen.Group("Page");
    view.MCanvasGroup = page.Add<ui::CanvasGroup>();
    AddSpinningTop(page, ui::Center(0, 400, 170, 170));
    view.storyText =
        page.Label("storyText", kStory, ui::Center(0, -20, 660, 620), theme::kBody.Sized(32).Top());
    view.SkipBtn = page.Button("SkipBtn", "走进工坊", ui::Bottom(0, 110, 400, 96), ui::Tone::Primary);
}

}  // namespace spinwright
