/*
 * Draws small scenes off screen, saves each picture as a PNG and reads its pixels back to check
 * cameras, widgets, edge smoothing, batching and mipmaps. RenderTest holds a stage with one
 * camera: a test arranges objects, calls Draw, and then samples the last picture in screen points,
 * with y running up. Tests of smoothing set the mode before they draw, and run the same scene in
 * both modes. The wide window needs an engine of its own size, and the tests of shapes and of
 * renderer names need none at all.
 */
#include "art/kit/builder.h"
#include "art/models/shapes.h"
#include "engine/engine_test.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace spinwright {
namespace {

// How many of the shades lie well between black and full.
int CountBetween(const std::vector<float>& shades) {
    // A hard edge between 0 and 1 gives no such shades, so a count above zero is the sign of
    // smoothing.
    return static_cast<int>(
        std::ranges::count_if(shades, [](float shade) { return shade > 0.1f && shade < 0.9f; }));
}

class RenderTest : public EngineTest {
protected:
    // Unlit and opaque, so that a pixel inside the block has exactly the given color and can be
    // compared with EXPECT_EQ.
    static SceneObject& AddBlock(SceneObject& parent, Vec3 at, Color color) {
        SceneObject& block = parent.AddChild("Block", at);
        block.Add<MeshRenderer>(std::make_shared<Mesh>(art::RoundedBox(Vec3(1))),
                                Material::Unlit(color, Blend::Opaque));
        return block;
    }

    // Steps a frame first, so that changes made since the last picture are in the new one. A
    // second call with the same name overwrites the file, but frame_ has been loaded anew by then.
    void Draw(const std::string& name = "frame") {
        Frames();
        engine.SaveScreenshot(folder / (name + ".png"));
        frame_ = Texture::FromFile(folder / (name + ".png"));
    }
    // The window has half the screen's pixels.
    Color At(Vec2 screen_point) const { return frame_->GetPixel(screen_point.x / 2, screen_point.y / 2); }
    // The red of each pixel along the row at that height.
    std::vector<float> Reds(float screen_y) const {
        std::vector<float> row;
        // Steps of two screen points visit each of the 540 window pixels once, so an index in the
        // row is a window column.
        for (int x = 0; x < 540; ++x) row.push_back(At({x * 2.0f, screen_y}).r);
        return row;
    }

    SceneObject& stage = SceneObject::Create("Stage");
    Camera& camera = stage.AddChild("Camera", {0, 0, -10}).Add<Camera>();

private:
    // Null until the first Draw, so At and Reds may be called only after it.
    std::shared_ptr<Texture> frame_;
};

TEST_F(RenderTest, CamerasDrawTheirLayersInTheOrderOfTheStack) {
    // Seen from z = -10, the three centers fall on one point: 2 / 10 = 2.2 / 11 = 2.4 / 12, and
    // likewise 3 / 10 = 3.3 / 11 = 3.6 / 12. Red is the nearest and is added first, so white would
    // cover it if depth were not tested.
    AddBlock(stage, {2, 3, 0}, kRed);
    AddBlock(stage, {2.2f, 3.3f, 1}, kWhite);
    AddBlock(stage, {2.4f, 3.6f, 2}, kGreen).SetLayer(8);
    // Bit 0 alone, which leaves out the green block on layer 8.
    camera.layer_mask = 1;
    const Vec2 point(camera.WorldToScreen({2, 3, 0}));
    EXPECT_TRUE(point.x > 540 && point.y > 960) << "x is to the right and y is up";
    Draw();
    EXPECT_EQ(At(point), kRed);
    EXPECT_EQ(At({540, 960}), kBlack);

    // A child with no offset sees from the same place as the base camera. Green is the farthest
    // block and still wins, since the overlay draws after the base and is not hidden by the depth
    // that the base left.
    auto& overlay = camera.Object().AddChild("Overlay").Add<Camera>();
    overlay.render_type = Camera::RenderType::Overlay;
    overlay.layer_mask = 1 << 8;
    camera.stack = {overlay};
    Draw();
    EXPECT_EQ(At(point), kGreen);
}

TEST_F(RenderTest, AModelInAWidgetIsClippedByMasksAndCoveredInCanvasOrder) {
    const ui::Builder screen = ui::AddCanvas(stage.AddChild("Canvas"));
    const ui::Builder window = screen.Group("Window", ui::Sized(400, 200));
    window.Add<ui::Mask>();
    ui::ShowModel(window.ModelSlot("Slot", ui::Sized(600, 600)), AddBlock(stage, Vec3(0), kRed), 0);
    screen.Box("Cover", ui::Center(100, 0, 100, 100), ui::ShapeStyle::Flat(kGreen));
    Draw();
    // The slot is larger than the window around it, so the mask alone ends the red. A canvas unit
    // is larger than a screen point: the mask's half height of 100 units ends between these
    // samples at 130 and 160.
    EXPECT_EQ(At({540, 960 + 130}), kRed);
    EXPECT_EQ(At({540, 960 + 160}), kBlack);
    // Without the cover this point would be red, as it lies within the mask. Cover is added after
    // the window, so it has to lie over the model too.
    EXPECT_EQ(At({540 + 144, 960}), kGreen);
}

TEST(WideWindowTest, TheBarsBesideTheGameGlowDimlyWithItsEdgesAndItsModelsAreSmoothedAsElsewhere) {
    platform::TemporaryFolder folder;
    platform::Device device{{.data_dir = folder.Path()}};
    // The game keeps 1080 by 1920 points in this window, so it is 900 * 1080 / 1920 = 506 pixels
    // wide and spans about 547 to 1053. Columns 20 and 1580 are in the bars, and 600 to 1000 are
    // inside the game.
    Engine engine{{.width = 1600, .height = 900, .off_screen = true}};
    SceneObject& stage = SceneObject::Create("Stage");
    stage.AddChild("Camera").Add<Camera>().background = kRed;
    // A model in a widget above the middle, which is smoothed in that picture too.
    const ui::Builder screen = ui::AddCanvas(stage.AddChild("Canvas"));
    SceneObject& block = stage.AddChild("Block");
    block.Add<MeshRenderer>(std::make_shared<Mesh>(art::RoundedBox(Vec3(1))),
                            Material::Unlit(kWhite, Blend::Opaque));
    ui::ShowModel(screen.ModelSlot("Slot", ui::Center(0, 500, 500, 500)), block, 0);
    block.SetLocalEuler({0, 0, 20});
    engine.Step(0.02f);
    for (const auto smoothing : {render::EdgeSmoothing::Samples, render::EdgeSmoothing::Pass}) {
        render::SetEdgeSmoothing(smoothing);
        engine.SaveScreenshot(folder.Path() / "frame.png");
        const auto frame = Texture::FromFile(folder.Path() / "frame.png");

        EXPECT_EQ(frame->GetPixel(800, 450), kRed);
        for (const int x : {20, 1580}) {
            const Color bar = frame->GetPixel(x, 450);
            EXPECT_GT(bar.r, 0.3f) << x;
            EXPECT_LT(bar.r, 0.6f) << x;
            EXPECT_EQ(bar.g + bar.b, 0) << x;
        }
        std::vector<float> greens;
        // Red is full in both the background and the white block, so only green and blue show the
        // edge. The row is 500 screen points above the middle: 500 * 900 / 1920 = 234 pixels.
        for (int x = 600; x < 1000; ++x) greens.push_back(frame->GetPixel(x, 450 + 500 * 900 / 1920).g);
        EXPECT_GE(CountBetween(greens), 2) << "a stair-stepped edge has no shades between red and white";
    }
}

// A software renderer draws one sample a pixel and smooths the edges after; elsewhere there are four samples.
TEST_F(RenderTest, EdgesAreSmoothedBySamplesOrByAPassAlike) {
    SceneObject& block = AddBlock(stage, Vec3(0), kWhite);
    block.SetLocalScale(4);
    // The tilt makes the edges cross pixels at varying places. An upright edge could fall exactly
    // between two columns and show no shade between, even when smoothed.
    block.SetLocalEuler({0, 0, 20});
    const auto shades = [&](render::EdgeSmoothing smoothing) {
        render::SetEdgeSmoothing(smoothing);
        Draw(smoothing == render::EdgeSmoothing::Pass ? "pass" : "samples");
        return Reds(960);
    };
    const std::vector<float> samples = shades(render::EdgeSmoothing::Samples),
                             pass = shades(render::EdgeSmoothing::Pass);
    EXPECT_GE(CountBetween(samples), 2);
    EXPECT_GE(CountBetween(pass), 2) << "a stair-stepped edge has no shades between black and white";
    float difference = 0;
    // Summed over the whole row, so a shift of an edge by one full pixel already costs about 1.
    for (std::size_t x = 0; x < samples.size(); ++x) difference += std::abs(samples[x] - pass[x]);
    EXPECT_LT(difference, 1.5f) << "the two ways differ by more than a pixel or so in all";
    // Column 270 is the middle of the block, and column 5 is background far to its left.
    EXPECT_EQ(pass[270], 1) << "the flat middle is left as it is";
    EXPECT_EQ(pass[5], 0);
}

// A model in a widget is drawn after the scene's smoothing, and is smoothed on its own.
TEST_F(RenderTest, AModelInAWidgetIsSmoothedToo) {
    const ui::Builder screen = ui::AddCanvas(stage.AddChild("Canvas"));
    SceneObject& block = AddBlock(stage, Vec3(0), kWhite);
    ui::ShowModel(screen.ModelSlot("Slot", ui::Center(0, 0, 700, 700)), block, 0);
    block.SetLocalEuler({0, 0, 20});
    for (const auto smoothing : {render::EdgeSmoothing::Samples, render::EdgeSmoothing::Pass}) {
        render::SetEdgeSmoothing(smoothing);
        Draw(smoothing == render::EdgeSmoothing::Pass ? "pass" : "samples");
        EXPECT_GE(CountBetween(Reds(960)), 2) << "a stair-stepped edge has no shades between black and white";
        EXPECT_EQ(At({540, 960}).r, 1) << "the flat middle is left as it is";
    }
}

// Text and rounded corners are smooth already, and a pass over them would roughen them.
TEST_F(RenderTest, WidgetsAreDrawnOverTheSmoothing) {
    const ui::Builder screen = ui::AddCanvas(stage.AddChild("Canvas"));
    screen.Label("Label", "旋匠 Spinwright 旋匠", ui::Center(0, 0, 900, 200));
    // A model over its middle is smoothed, and the label around it, also inside the model's box, is not.
    SceneObject& block = AddBlock(stage, Vec3(0), kWhite);
    ui::ShowModel(screen.ModelSlot("Slot", ui::Center(0, 0, 200, 200)), block, 0);
    block.SetLocalEuler({0, 0, 45});
    const auto label = [&](render::EdgeSmoothing smoothing) {
        render::SetEdgeSmoothing(smoothing);
        Draw();
        std::vector<Color> pixels;
        for (int y = 860; y < 1060; y += 2) {
            for (int x = 90; x < 990; x += 2) {
                // Turned by 45 degrees, the block is a diamond, and so is the area left out. The
                // point (640, 1040) is inside the slot's square, but 100 + 80 = 180 is over 150,
                // so it is compared.
                if (std::abs(x - 540) + std::abs(y - 960) > 150) pixels.push_back(At(Vec2(x, y)));
            }
        }
        return pixels;
    };
    const std::vector<Color> samples = label(render::EdgeSmoothing::Samples);
    EXPECT_GT(std::ranges::count_if(samples, [](Color pixel) { return pixel.r > 0.5f; }), 100);
    // The comparison is exact: one label pixel altered by the pass fails it. The count above
    // guards against two equal pictures with no text in them.
    EXPECT_EQ(label(render::EdgeSmoothing::Pass), samples);
}

TEST(SoftwareRendererTest, IsToldByTheNameThatTheDriverGives) {
    for (const char* software :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Google SwiftShader"}) {
        EXPECT_TRUE(render::IsSoftwareRenderer(software)) << software;
    }
    // Some hardware drivers name LLVM as well, so that word alone must not count as a sign of
    // software.
    for (const char* hardware :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
          "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", "SVGA3D; build: RELEASE; LLVM;",
          "Mali-G78", "Adreno (TM) 650"}) {
        EXPECT_FALSE(render::IsSoftwareRenderer(hardware)) << hardware;
    }
}

TEST(CoarserShapesTest, TakeAShareOfTheSegmentsWhileTheyLast) {
    // The size is of the index list, three for each triangle: 24 segments of two triangles give
    // 144, and half the segments give 72.
    const auto lathe = [] { return art::Lathe({{1, 0}, {1, 1}}, 24).triangles.size(); };
    const std::size_t fine = lathe();
    {
        // The share holds for as long as this object lives, so it needs a name; an unnamed
        // temporary would end before the next line.
        const art::CoarserShapes half(0.5f);
        EXPECT_EQ(art::Circle(1, 24).size(), 12u);
        EXPECT_EQ(lathe(), fine / 2);
        {
            // Shares multiply while they are nested: 0.5 * 0.5 turns 32 segments into 8. For 16
            // the result of 4 is raised to 6, but a shape that asked for only 4 keeps 4. Leaving
            // the block brings back the outer share.
            const art::CoarserShapes quarter(0.5f);
            EXPECT_EQ(art::Circle(1, 32).size(), 8u);
            EXPECT_EQ(art::Circle(1, 16).size(), 6u) << "no coarser than a hexagon";
            EXPECT_EQ(art::Circle(1, 4).size(), 4u);
        }
        EXPECT_EQ(art::Circle(1, 24).size(), 12u);
    }
    EXPECT_EQ(lathe(), fine);
}

TEST(CoarserShapesTest, KeepOutlinesApartFromTheSectionsOfRings) {
    const auto torus = [] { return art::Torus(1, 0.1f, 24).triangles.size(); };
    const std::size_t fine = torus();
    // The first share thins the sections of rings, and the second is for outlines, which 1 leaves
    // whole. The curve keeps its 2 * 4 + 1 = 9 points.
    const art::CoarserShapes sections(0.5f, 1);
    EXPECT_EQ(art::Circle(1, 24).size(), 24u);
    EXPECT_EQ(art::Smooth({{0, 0}, {1, 1}, {2, 0}}, 4).size(), 9u);
    // The ring keeps its 24 steps. Half of nine section points is under the least of six, so the
    // indices go from 24 * 9 * 6 = 1296 to 24 * 6 * 6 = 864.
    EXPECT_EQ(torus(), fine * 2 / 3) << "a section of six points in place of nine";
}

TEST(ShapesTest, LeaveOutTrianglesThatCoverNothing) {
    // A cone from a point, and a flat disc: each segment is one triangle, not two.
    EXPECT_EQ(art::Lathe({{0, 0}, {1, 1}}, 8).triangles.size(), 8u * 3);
    const Mesh slab = art::Extrude(art::Circle(1, 8), 0.2f);
    for (std::size_t i = 0; i < slab.triangles.size(); i += 3) {
        const Vec3 a = slab.positions[slab.triangles[i]], b = slab.positions[slab.triangles[i + 1]],
                   c = slab.positions[slab.triangles[i + 2]];
        // The cross product's length is twice the triangle's area, so it is zero for corners that
        // coincide or lie on one line.
        EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 0) << "triangle " << i / 3;
    }
}

TEST_F(RenderTest, AScreenfulOfWidgetsIsDrawnInAFewBatches) {
    const ui::Builder grid =
        ui::AddCanvas(stage.AddChild("Canvas")).Grid("Grid", ui::Fill{}, {.columns = 4, .cell_height = 92});
    for (int i = 0; i < 40; ++i)
        grid.Button("Button", std::to_string(i), ui::Center, ui::Tone::Primary, "coin");
    Draw();
    // Each of the 40 buttons has its own text and icon, so drawing them one by one would take at
    // least 40 calls. The bound holds only if shapes, text and icons of different buttons share
    // batches.
    EXPECT_LE(render::DrawCallCount(), 3);
}

// The mipmap levels are made on the CPU, and a picture from a file is read only when it is drawn.
TEST_F(RenderTest, AFarPictureShowsTheMeanOfItsPixels) {
    // Columns one pixel wide alternate between red and blue. A single sample of the full picture
    // would give one or the other, while the mean of many is half of each.
    const auto stripes = Texture::Painted(64, 64, [](Vec2 at) {
        return int(at.x * 64) % 2 ? Color{0, 0, 1, 1} : kRed;
    });
    stripes->SavePng(folder / "stripes.png");
    auto card = std::make_shared<Mesh>();
    // The card is tiny on the screen, so many columns of the picture fall on one pixel and a small
    // mipmap level has to be used.
    card->AddCard(Vec3(0), {0.1f, 0, 0}, {0, 0.1f, 0}, kWhite, {{0, 0}, {1, 1}});
    stage.AddChild("Card").Add<MeshRenderer>(
        card, Material::Unlit(kWhite, Blend::Opaque, Texture::FromFile(folder / "stripes.png")));
    Draw();
    const Color middle = At(Vec2(camera.WorldToScreen(Vec3(0))));
    EXPECT_NEAR(middle.r, 0.5f, 0.1f);
    EXPECT_NEAR(middle.g, 0, 0.05f);
    EXPECT_NEAR(middle.b, 0.5f, 0.1f);
}

}  // namespace
}  // namespace spinwright
