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

// A joint of the paving three tenths of a pixel wide, slanted: every column along it is darkened by it, and
// none as far as a whole pixel of joint would. The stone's grain runs only across the columns.
TEST_F(FineDetailTest, AJointThinnerThanAPixelStaysWholeAndFaint) {
    const Vec2 from{-3, -0.4f}, to{3, 0.5f};
    const float pixels_a_unit = static_cast<float>(PixelOf({1, 0, 0}).x - PixelOf({0, 0, 0}).x);
    // The paving's shader darkens 0.035 of its coordinate on each side of a stone's edge.
    const float per_unit = 2 * 0.035f / (0.3f / pixels_a_unit);
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    Mesh stone;
    for (const Vec2 corner : {Vec2(-3.5f, -1.5f), Vec2(3.5f, -1.5f), Vec2(3.5f, 1.5f), Vec2(-3.5f, 1.5f)}) {
        stone.positions.emplace_back(corner, 0);
        stone.normals.push_back(-kForward);
        // Its other edges lie far off.
        stone.colors.push_back(kWhite.WithAlpha(0.5f));
        stone.uvs.emplace_back(glm::dot(corner - from, across) * per_unit, 100);
    }
    stone.AddQuad(0, 3, 2, 1);
    art::Model paving;
    paving.Add(stone, {art::Finish::Paving, kWhite}).Place(stage, "Paving");
    for (const auto smoothing : {render::EdgeSmoothing::Samples, render::EdgeSmoothing::Pass}) {
        SCOPED_TRACE(smoothing == render::EdgeSmoothing::Pass ? "pass" : "samples");
        Draw(smoothing);
        const auto shade = [&](glm::ivec2 at) {
            const Color pixel = Pixel(at);
            return pixel.r * 0.3f + pixel.g * 0.59f + pixel.b * 0.11f;
        };
        const glm::ivec2 start = PixelOf(Vec3(Lerp(from, to, 0.1f), 0)),
                         end = PixelOf(Vec3(Lerp(from, to, 0.9f), 0));
        ASSERT_GT(end.x - start.x, 200);
        int missed = 0, black = 0;
        for (int x = start.x; x <= end.x; ++x) {
            const int y = start.y + (end.y - start.y) * (x - start.x) / (end.x - start.x);
            const float stone_shade = (shade({x, y - 7}) + shade({x, y + 7})) / 2;
            ASSERT_GT(stone_shade, 0.1f) << "the stone is not in sight at " << x;
            float darkness = 0, darkest = 1;
            for (int dy = -4; dy <= 4; ++dy) {
                const float share = shade({x, y + dy}) / stone_shade;
                darkness += std::max(0.0f, 1 - share);
                darkest = std::min(darkest, share);
            }
            missed += darkness < 0.05f;
            black += darkest < 0.3f;
        }
        EXPECT_EQ(missed, 0) << "columns that miss the joint, of " << end.x - start.x + 1;
        EXPECT_EQ(black, 0) << "columns where a thin joint is drawn as dark as a wide one";
    }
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
