#pragma once

#include "engine/ui/image.h"
#include "hub/tutorial/guide_shapes.h"

namespace spinwright {

// Runs the mask image on its object: picks the hole's shape, and lets presses through only on the target.
class GuideController final : public Component, public ui::HitFilter {
public:
    // Chooses the target and the material, and leaves the hole where it is.
    void Guide(ui::Rect* newTarget, GuideType type);
    void Guide(ui::Canvas& canvas, ui::Rect* newTarget, GuideType type, TranslateType translateType,
               float time);
    void Guide(ui::Canvas& canvas, ui::Rect* newTarget, GuideType type, float scale, float scaleTime,
               TranslateType translateType, float moveTime);

    Vec3 Center() const { return Shape().Center(); }
    bool CanNext() const { return Shape().CanNext(); }
    bool IsRaycastLocationValid(Vec2 screen_point) override;

    std::shared_ptr<Material> rectMat, circleMat;

private:
    void OnCreate() override;
    GuideBase& Shape() const;

    Ref<CircleGuide> circleGuide;
    Ref<RectGuide> rectGuide;
    Ref<ui::Image> mask;
    Ref<ui::Rect> target;
    GuideType guideType = GuideType::Rect;
};

}  // namespace spinwright
