// Detail finer than the edges that the smoothing pass is for: text in the scene, and things thinner than a
// pixel, which one sample a pixel would break into dashes.
#include <numeric>

#include "art/materials/paints.h"
#include "art/models/model.h"
#include "art/models/props.h"
#include "art/models/shapes.h"
#include "engine/engine_test.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_3d.h"

namespace spinwright {
namespace {

class FineDetailTest : public EngineTest {
protected:
    // The window has half the screen's pixels.
    void Draw(render::EdgeSmoothing smoothing) {
        render::SetEdgeSmoothing(smoothing);
        Frames();
        const auto file = folder / (smoothing == render::EdgeSmoothing::Pass ? "pass.png" : "samples.png");
        engine.SaveScreenshot(file);
        frame_ = Texture::FromFile(file);
    }
    Color Pixel(glm::ivec2 at) const { return frame_->GetPixel(at.x, at.y); }
    glm::ivec2 PixelOf(Vec3 world) const {
        return glm::ivec2(glm::round(Vec2(camera.WorldToScreen(world)) / 2.0f));
    }

    SceneObject& stage = SceneObject::Create("Stage");
    Camera& camera = stage.AddChild("Camera", {0, 0, -10}).Add<Camera>();

private:
    std::shared_ptr<Texture> frame_;
};

// The pass would read the strokes of a signboard's letters as edges and smear them.
TEST_F(FineDetailTest, TextInTheSceneIsAsSharpAtOneSampleAsAtFour) {
    SceneObject& plate = stage.AddChild("Plate");
    plate.Add<MeshRenderer>(std::make_shared<Mesh>(art::RoundedBox({6, 2, 0.2f})),
                            Material::Unlit(Color::Hex(0x1a2430), Blend::Opaque));
    stage.AddChild("Label", {0, 0, -0.2f}).Add<ui::Text3D>("图鉴 排行", 0.5f, ui::TextStyle{.size = 48});
    const glm::ivec2 low = PixelOf({-2.5f, -0.6f, -0.2f}), high = PixelOf({2.5f, 0.6f, -0.2f});
    const auto letters = [&](render::EdgeSmoothing smoothing) {
        Draw(smoothing);
        std::vector<Color> pixels;
        for (int y = std::min(low.y, high.y); y <= std::max(low.y, high.y); ++y) {
            for (int x = std::min(low.x, high.x); x <= std::max(low.x, high.x); ++x)
                pixels.push_back(Pixel({x, y}));
        }
        return pixels;
    };
    const std::vector<Color> samples = letters(render::EdgeSmoothing::Samples),
                             pass = letters(render::EdgeSmoothing::Pass);
    EXPECT_GT(std::ranges::count_if(samples, [](Color pixel) { return pixel.r > 0.6f; }), 200)
        << "no letters";
    int unlike = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        unlike += glm::distance(samples[i].AsVec4(), pass[i].AsVec4()) > 0.02f;
    EXPECT_EQ(unlike, 0) << "of " << samples.size() << " pixels of the letters";
}

// A cord a tenth of a pixel thick, slanted, against black: every column along it shows it, and as faintly
// in all as four samples do.
TEST_F(FineDetailTest, ACordThinnerThanAPixelStaysWholeAndFaint) {
    const Vec3 from{-3, -0.4f, 0}, to{3, 0.5f, 0};
    art::Model cord;
    cord.Add(art::Cord({from, to}, 0.0015f), {art::Finish::Cord, kWhite}).Place(stage, "Cord");
    const auto columns = [&](render::EdgeSmoothing smoothing) {
        Draw(smoothing);
        std::vector<float> inks;
        const glm::ivec2 start = PixelOf(Lerp(from, to, 0.1f)), end = PixelOf(Lerp(from, to, 0.9f));
        for (int x = start.x; x <= end.x; ++x) {
            const int y = start.y + (end.y - start.y) * (x - start.x) / (end.x - start.x);
            float ink = 0;
            for (int dy = -4; dy <= 4; ++dy) ink += Pixel({x, y + dy}).g;
            inks.push_back(ink);
        }
        return inks;
    };
    const std::vector<float> samples = columns(render::EdgeSmoothing::Samples),
                             pass = columns(render::EdgeSmoothing::Pass);
    ASSERT_GT(pass.size(), 200u);
    EXPECT_EQ(std::ranges::count(pass, 0.0f), 0) << "columns that miss the cord, of " << pass.size();
    const auto mean = [](const std::vector<float>& inks) {
        return std::accumulate(inks.begin(), inks.end(), 0.0f) / static_cast<float>(inks.size());
    };
    EXPECT_NEAR(mean(pass), mean(samples), 0.5f * mean(samples));
    EXPECT_LT(*std::ranges::max_element(pass), 0.6f) << "a thin cord is drawn as heavy as a thick one";
}

// The brass ring on a pedestal's top, seen nearly edge on, is a whole ellipse at one sample.
TEST_F(FineDetailTest, APedestalsRingIsWholeSeenFromLow) {
    SceneObject& pedestal = art::Pedestal(2, 0.5f).Place(stage, "Pedestal");
    pedestal.SetLocalEuler({-12, 0, 0});
    const auto misses = [&](render::EdgeSmoothing smoothing) {
        Draw(smoothing);
        const Color middle = Pixel(PixelOf(pedestal.ToWorld({0, 0.5f, 0})));
        int missed = 0;
        for (int degrees = 200; degrees <= 340; degrees += 2) {
            const float angle = glm::radians(static_cast<float>(degrees));
            const glm::ivec2 at = PixelOf(
                pedestal.ToWorld(Vec3(std::cos(angle), 0, std::sin(angle)) * 1.22f + Vec3(0, 0.5f, 0)));
            float brass = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                const Color pixel = Pixel(at + glm::ivec2(0, dy));
                brass = std::max(brass, (pixel.r - pixel.b) - (middle.r - middle.b));
            }
            missed += brass < 0.06f;
        }
        return missed;
    };
    EXPECT_EQ(misses(render::EdgeSmoothing::Samples), 0);
    EXPECT_EQ(misses(render::EdgeSmoothing::Pass), 0) << "points of the ring, of 71";
}

}  // namespace
}  // namespace spinwright
