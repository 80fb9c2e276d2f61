/*
 * Builds the overlay: curtain, mask, one hidden object per lesson, and the card and hand. A lesson
 * becomes a GuideStep, whose flags follow from the lesson's kind, and a StepTip that later fits
 * the step to the screen. OnCreate of NoviceGuideView finds Mask and Steps by name and uses
 * TipPanel, so these have to be in place before it runs. It also takes the order of the children
 * of Steps as the order of play.
 */
#include "engine/render/material.h"
#include "hub/tutorial/novice_guide_view.h"
#include "hub/tutorial/step_tip.h"

namespace spinwright {
namespace {

constexpr float kSettleSeconds = 0.25f;

std::shared_ptr<Material> MaskMaterial(GuideType type) {
    auto material = Material::Create("guide_mask", Blend::Alpha);
    material->color = theme::kBackdrop.WithAlpha(0.7f);
    material->Set("u_round", type == GuideType::Circle ? 1 : 0);
    material->Set("_Center", Vec4(0));
    for (const char* size : {"_Slider", "_SliderX", "_SliderY"}) material->Set(size, 0.0f);
    return material;
}

void BuildMask(const ui::Builder& mask) {
    mask.Add<ui::Image>();
    mask.Add<CircleGuide>();
    mask.Add<RectGuide>();
    auto& controller = mask.Add<GuideController>();
    // Two materials, so that the rectangle and the circle keep their centers and sizes apart.
    controller.rectMat = MaskMaterial(GuideType::Rect);
    controller.circleMat = MaskMaterial(GuideType::Circle);
}

// No step has a delay: the screen is open during one, and a quick player could get ahead of the tutorial.
void BuildStep(const ui::Builder& steps, const Lesson& lesson, std::string progress) {
    const ui::Builder object = steps.Group(NameOf(lesson.name)).Hidden();
    const bool is_round = lesson.shape == GuideType::Circle;
    auto& step = object.Add<GuideStep>();
    step.StepName = lesson.name;
    // The same name as in StepName, so either overload of NextStep can finish the step.
    step.EventName = NameOf(lesson.name);
    // Tell and TellDrag can be skipped and use the Slow move; Do and DoFreely use the Direct one,
    // and only DoFreely can pause.
    step.CanSkip = lesson.kind == Lesson::Tell || lesson.kind == Lesson::TellDrag;
    step.CanPause = lesson.kind == Lesson::DoFreely;
    step.guideType = lesson.shape;
    step.scale = is_round ? 3 : 1.15f;
    step.translateType = step.CanSkip ? TranslateType::Slow : TranslateType::Direct;
    step.scaleTime = step.transTime = kSettleSeconds;

    // The size is a placeholder, since StepTip fits the target to the hole.
    const ui::Builder target = object.Group("Target", ui::Sized(2, 2));
    step.target = target.GetRect();
    // Reading about a button must not press it.
    if (step.CanSkip) target.Add<ui::Graphic>().SetColor(kClear);
    const ui::Builder frame = object.Group("Frame", ui::Sized(2, 2));
    step.guideTipPos = frame.GetRect();
    frame.Box("Edge", ui::Sized(2, 2), ui::ShapeStyle::Outline(theme::kGold, 3, is_round ? ui::kRound : 24));
    // StepTip keeps its own copy of the lesson, as the list it comes from is gone after the build.
    object.Add<StepTip>(lesson, std::move(progress));
}

}  // namespace

void BuildNoviceGuideView(ui::Builder& screen) {
    auto& view = screen.Add<NoviceGuideView>();
    view.m_UILayer = AllEnum::UILayerType::UI_GuideView;
    view.curtain = screen.Backdrop("Curtain").Object();
    BuildMask(screen.Group("Mask"));
    const ui::Builder steps = screen.Group("Steps");
    const std::vector<Lesson> lessons = Lessons();
    for (int number = 0; const Lesson& lesson : lessons)
        BuildStep(steps, lesson, fmt::format("{} / {}", ++number, lessons.size()));
    const ui::Builder panel = screen.Group("TipPanel").Hidden();
    view.TipPanel = panel.Object();
    BuildTipPanel(panel);
}

}  // namespace spinwright
