#pragma once

#include <array>
#include <memory>

#include "engine/ui/canvas.h"

namespace spinwright {

class Material;

enum class GuideType { Rect, Circle };
// Whether the hole jumps or glides to a new centre.
enum class TranslateType { Direct, Slow };

// A hole in the mask image on the same object. Points and lengths are in the canvas's own space.
class GuideBase : public Component {
public:
    // Puts the hole around the target. Without one the whole screen is open.
    virtual void Guide(ui::Canvas& canvas, ui::Rect* target, TranslateType translateType, float time);
    // The same, starting at `scale` times the final size.
    virtual void Guide(ui::Canvas& canvas, ui::Rect* target, float scale, float time,
                       TranslateType translateType, float moveTime) = 0;

    bool CanNext() const { return !isScaling && !isMoving; }
    // Where the hole is at this moment.
    Vec3 Center() const { return shown_center_; }

protected:
    void OnFrame() override;
    void StartScaling(float time);
    // Shows the size that far along the way from the starting one to the final one.
    virtual void ShowSize(float progress) = 0;
    Vec2 HalfExtents() const { return Vec2(targetCorners[2] - targetCorners[0]) * 0.5f; }

    std::shared_ptr<Material> material;

private:
    void ShowCenter(Vec3 point);

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> targetCorners{};
    Vec3 center{0}, startCenter{0}, shown_center_{0};
    float scaleTimer = 0, scaleTime = 0, centerTimer = 0, centerTime = 0;
    bool isScaling = false, isMoving = false;
};

// The circle through the target's corners.
class CircleGuide final : public GuideBase {
public:
    void Guide(ui::Canvas& canvas, ui::Rect* target, TranslateType translateType, float time) override;
    void Guide(ui::Canvas& canvas, ui::Rect* target, float scale, float time, TranslateType translateType,
               float moveTime) override;

private:
    void ShowSize(float progress) override;

    float r = 0, scaleR = 0;
};

class RectGuide final : public GuideBase {
public:
    void Guide(ui::Canvas& canvas, ui::Rect* target, TranslateType translateType, float time) override;
    void Guide(ui::Canvas& canvas, ui::Rect* target, float scale, float time, TranslateType translateType,
               float moveTime) override;

private:
    void ShowSize(float progress) override;

    // All four are half extents.
    float width = 0, height = 0, scaleWidth = 0, scaleHeight = 0;
};

}  // namespace spinwright
