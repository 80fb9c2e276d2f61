/*
 * Steers the tutorial's mask: it records the target and shape, gives the mask the matching
 * material and passes the rest to the circle or rectangle guide on the same object.
 */
#include "hub/tutorial/guide_controller.h"

#include <stdexcept>

namespace spinwright {

void GuideController::OnCreate() {
    mask = Object().Get<ui::Image>();
    if (!mask) throw std::runtime_error("mask 初始化失败!");
    // Both materials must be assigned before the component is created.
    if (!rectMat || !circleMat) throw std::runtime_error("材质未赋值!");
    circleGuide = Object().Require<CircleGuide>();
    rectGuide = Object().Require<RectGuide>();
}

GuideBase& GuideController::Shape() const {
    if (guideType == GuideType::Circle) return *circleGuide;
    return *rectGuide;
}

void GuideController::Guide(ui::Rect* newTarget, GuideType type) {
    target = newTarget;
    guideType = type;
    mask->SetMaterial(type == GuideType::Circle ? circleMat : rectMat);
}

void GuideController::Guide(ui::Canvas& canvas, ui::Rect* newTarget, GuideType type,
                            TranslateType translateType, float time) {
    // Comes first because the shape picks up the material that the mask has at that moment.
    Guide(newTarget, type);
    Shape().Guide(canvas, newTarget, translateType, time);
}

void GuideController::Guide(ui::Canvas& canvas, ui::Rect* newTarget, GuideType type, float scale,
                            float scaleTime, TranslateType translateType, float moveTime) {
    Guide(newTarget, type);
    Shape().Guide(canvas, newTarget, scale, scaleTime, translateType, moveTime);
}

bool GuideController::IsRaycastLocationValid(Vec2 screen_point) {
    // False means the mask ignores the press and it reaches what lies below, which happens on the
    // target, or everywhere when there is no target.
    return target && !target->ContainsScreenPoint(screen_point);
}

}  // namespace spinwright
