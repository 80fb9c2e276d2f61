/*
 * Fits the game's fixed-width screen into the window: Resize works out the height and viewport,
 * which FromWindow then uses to map points back.
 */
#include "engine/core/screen.h"

#include "engine/core/per_run.h"

namespace spinwright::Screen {
namespace {

struct State {
    glm::ivec2 window{540, 960};
    PixelArea viewport;
    int height = kShortestHeight;
};

}  // namespace

int Width() {
    return kWidth;
}

int Height() {
    return PerRun<State>().height;
}

Vec2 Size() {
    return {Width(), Height()};
}

PixelArea Viewport() {
    return PerRun<State>().viewport;
}

glm::ivec2 WindowPixels() {
    return PerRun<State>().window;
}

Vec2 FromWindow(Vec2 pixel) {
    const PixelArea area = Viewport();
    // Flips y, as window points count from the top and the viewport from the bottom.
    const Vec2 from_corner{pixel.x - area.x, WindowPixels().y - pixel.y - area.y};
    return from_corner / Vec2(area.width, area.height) * Size();
}

void Resize(int window_width, int window_height) {
    State& state = PerRun<State>();
    // At least one pixel each way, so the divisions below hold.
    state.window = glm::max(glm::ivec2(window_width, window_height), 1);
    state.height = std::clamp(RoundToInt(1.0 * kWidth * state.window.y / state.window.x), kShortestHeight,
                              kTallestHeight);
    // The tighter side decides: a 960 by 960 window gives 0.5, so a 540 by 960 viewport with bars
    // of 210.
    const double zoom = std::min(1.0 * state.window.x / kWidth, 1.0 * state.window.y / state.height);
    const int width = std::max(1, RoundToInt(kWidth * zoom));
    const int height = std::max(1, RoundToInt(state.height * zoom));
    state.viewport = {(state.window.x - width) / 2, (state.window.y - height) / 2, width, height};
}

}  // namespace spinwright::Screen
