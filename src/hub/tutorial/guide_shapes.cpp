/*
 * Computes and animates the hole in the tutorial's mask. Guide turns the target's screen box into
 * canvas space and writes the hole's centre and size to the mask's material. OnFrame then advances
 * two independent timers, one for size and one for position, until both reach 1 and CanNext turns
 * true.
 */
#include "hub/tutorial/guide_shapes.h"

#include "engine/core/game_time.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace spinwright {
namespace {

constexpr float kWideOpen = 2000;

// Moves a timer from 0 to 1 in that many seconds.
float Advance(float& timer, float seconds) {
    // With 0.5 seconds and a frame of 0.1 the timer grows by 0.2. Zero or negative seconds finish
    // at once and avoid the division.
    return timer = seconds > 0 ? Clamp01(timer + GameTime::Delta() / seconds) : 1;
}

}  // namespace

void GuideBase::Guide(ui::Canvas& canvas, ui::Rect* target, TranslateType translateType, float time) {
    // Fetched on every call, since the controller swaps the mask's material along with the shape.
    material = Object().Require<ui::Image>().GetMaterial();
    isScaling = isMoving = false;
    Box2 box{Vec2(-kWideOpen), Vec2(kWideOpen)};
    if (target) {
        const Box2 on_screen = target->ScreenBox();
        box = {canvas.GetRect().FromScreen(on_screen.min), canvas.GetRect().FromScreen(on_screen.max)};
    }
    targetCorners = {Vec3(box.min, 0), Vec3(box.min.x, box.max.y, 0), Vec3(box.max, 0),
                     Vec3(box.max.x, box.min.y, 0)};
    center = Vec3(box.Center(), 0);
    if (!target) return;
    if (translateType == TranslateType::Direct) return ShowCenter(center);
    // Starts from where the hole is now, so a glide interrupted halfway goes on without a jump.
    startCenter = Center();
    isMoving = true;
    centerTimer = 0;
    centerTime = time;
}

void GuideBase::StartScaling(float time) {
    isScaling = true;
    scaleTimer = 0;
    scaleTime = time;
}

void GuideBase::OnFrame() {
    if (isScaling) {
        isScaling = Advance(scaleTimer, scaleTime) < 1;
        // Drawn after the timer has moved, so the last frame shows exactly the final size.
        ShowSize(scaleTimer);
    }
    if (isMoving) {
        isMoving = Advance(centerTimer, centerTime) < 1;
        ShowCenter(Lerp(startCenter, center, centerTimer));
    }
}

void GuideBase::ShowCenter(Vec3 point) {
    shown_center_ = point;
    material->Set("_Center", Vec4(point, 0));
}

void CircleGuide::Guide(ui::Canvas& canvas, ui::Rect* target, TranslateType translateType, float time) {
    GuideBase::Guide(canvas, target, translateType, time);
    // Half the diagonal: half extents of 30 and 40 give a radius of 50.
    r = glm::length(HalfExtents());
    ShowSize(1);
}

void CircleGuide::Guide(ui::Canvas& canvas, ui::Rect* target, float scale, float time,
                        TranslateType translateType, float moveTime) {
    // Sets r, which the next line needs, and also clears isScaling, so StartScaling has to come
    // after it.
    Guide(canvas, target, translateType, moveTime);
    scaleR = r * scale;
    ShowSize(0);
    StartScaling(time);
}

void CircleGuide::ShowSize(float progress) {
    // With r 50 and a scale of 3, the radius runs from 150 through 100 at the halfway point down
    // to 50.
    material->Set("_Slider", Lerp(scaleR, r, progress));
}

void RectGuide::Guide(ui::Canvas& canvas, ui::Rect* target, TranslateType translateType, float time) {
    GuideBase::Guide(canvas, target, translateType, time);
    width = HalfExtents().x;
    height = HalfExtents().y;
    ShowSize(1);
}

void RectGuide::Guide(ui::Canvas& canvas, ui::Rect* target, float scale, float time,
                      TranslateType translateType, float moveTime) {
    Guide(canvas, target, translateType, moveTime);
    // Both sides use one factor and one timer, so the hole keeps its proportions while it changes
    // size.
    scaleWidth = width * scale;
    scaleHeight = height * scale;
    StartScaling(time);
}

void RectGuide::ShowSize(float progress) {
    material->Set("_SliderX", Lerp(scaleWidth, width, progress));
    material->Set("_SliderY", Lerp(scaleHeight, height, progress));
}

}  // namespace spinwright
