/*
 * Checks on a bare engine that queued pointer events are spread over frames, so a quick click is
 * not lost, and that window pixels map to a screen of fixed width whose y runs up.
 */
#include "engine/input/input.h"

#include "engine/core/screen.h"
#include "engine/engine_test.h"

namespace spinwright {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Push(Input::PointerButton{{10, 20}, true});
    Input::Push(Input::PointerButton{{15, 20}, false});
    Input::Push(Input::PointerMove{{900, 900}});
    const Pointer& pointer = Input::GetPointer();

    Frames();
    EXPECT_TRUE(pointer.went_down && pointer.held && !pointer.went_up);
    EXPECT_EQ(pointer.position, Vec2(10, 20));
    // The release comes in this frame and the later move has not been applied yet, so delta is 15
    // - 10 = 5.
    Frames();
    EXPECT_TRUE(pointer.went_up && !pointer.held);
    EXPECT_EQ(pointer.delta, Vec2(5, 0));
}

TEST_F(InputTest, TheScreenIs1080WideInAnyWindow) {
    // In the third case a pixel is 1920 / 960 = 2 points, so the 540 pixels of the game begin at
    // (1600 - 540) / 2 = 530. In the last, 2520 / 3 = 840 of 1000 pixels are used, which leaves 80
    // above.
    const struct {
        glm::ivec2 window;
        int height;
        Vec2 pixel, point;
    } cases[] = {
        {{540, 960}, 1920, {0, 960}, {0, 0}},
        {{1080, 2340}, 2340, {540, 0}, {540, 2340}},
        {{1600, 960}, 1920, {530, 480}, {0, 960}},
        {{360, 1000}, 2520, {360, 80}, {1080, 2520}},
    };
    for (const auto& test : cases) {
        Screen::Resize(test.window.x, test.window.y);
        EXPECT_EQ(Screen::Size(), Vec2(1080, test.height));
        EXPECT_EQ(Screen::FromWindow(test.pixel), test.point) << test.window.x;
    }
}

}  // namespace
}  // namespace spinwright
