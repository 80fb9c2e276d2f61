#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/battle_scene_test.h"

namespace spinwright {
namespace {

using MarketTest = BattleSceneTest;

// Behind the stands, the market's joints lie nearly edge on and are thinner than a pixel. At one sample a
// pixel they must not turn into black dashes, which four samples would not show either.
TEST_F(MarketTest, TheJointsOfThePavingStayFaintLinesAtOneSample) {
    Enter();
    const auto black_pixels = [&](render::EdgeSmoothing smoothing) {
        render::SetEdgeSmoothing(smoothing);
        game->Wait(0.1f);
        const auto file = folder.Path() / "paving.png";
        game->Shot(file);
        const auto picture = Texture::FromFile(file);
        // Between the top bar and the stands, counted from the bottom left.
        std::vector<float> shades;
        const int width = picture->Width(), height = picture->Height();
        for (int y = height * 590 / 960; y < height * 660 / 960; ++y) {
            for (int x = width * 130 / 540; x < width * 400 / 540; ++x) {
                const Color pixel = picture->GetPixel(x, y);
                shades.push_back(pixel.r * 0.3f + pixel.g * 0.59f + pixel.b * 0.11f);
            }
        }
        std::vector<float> sorted = shades;
        std::ranges::nth_element(sorted, sorted.begin() + std::ssize(sorted) / 2);
        const float median = sorted[sorted.size() / 2];
        EXPECT_GT(median, 0.15f) << "the paving is not in sight";
        return std::ranges::count_if(shades, [&](float shade) { return shade < median * 0.35f; });
    };
    const auto samples = black_pixels(render::EdgeSmoothing::Samples);
    EXPECT_LT(black_pixels(render::EdgeSmoothing::Pass), samples * 3 / 2 + 20)
        << "four samples make " << samples;
}

}  // namespace
}  // namespace spinwright
