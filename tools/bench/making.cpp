/*
 * Measures two costs of shaping a gyro: how much faster Score is than ssim on two finished
 * textures, and how long frames take while a blade cuts. Each function starts its own game and
 * throws if the run did not do the work it was meant to time.
 */
#include "bench/measurements.h"
#include "data/sync/user_data_manager.h"
#include "data/tables/static_data_root.h"
#include "drive/carver.h"
#include "engine/input/input.h"
#include "framework/constants/names.h"
#include "making/gyro/silhouette.h"

namespace spinwright::bench {

// The worst case for Score: an untouched blank differs from its design nearly everywhere.
double ScoreSpeedup(DriverOptions options) {
    using namespace Utility::GyroUtility;
    options.game.scene = "Empty";
    const Driver game(options);
    const auto design =
        PartProfile::Parse(StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(1)->ComJson);
    PartProfile blank = design;
    for (auto& ring : blank.rings) ring.radius = 0.5f;

    std::vector<double> plain_ms, quick_ms;
    for (int run = 0; run < 5; ++run) {
        double plain = 0, quick = 0;
        plain_ms.push_back(
            Milliseconds([&] { plain = ssim(CreateTextureMat(design), CreateTextureMat(blank)); }));
        quick_ms.push_back(Milliseconds([&] { quick = Score(design, blank); }));
        if (std::abs(plain - quick) > 1e-5) throw std::runtime_error("the two scores disagree");
    }
    // Of five samples, Percentile picks number ceil(2.5) = 3, the median, so one or two slow runs
    // hardly move the ratio.
    return Percentile(plain_ms, 50) / Percentile(quick_ms, 50);
}

// The tallest blade is pushed slowly from the blank's surface to near its axis.
FrameTimes TimeCarving(DriverOptions options) {
    constexpr int kFrames = 480;
    options.game.scene = SceneNameDefine::GenerateScene;
    options.frame_rate = 60;
    Driver game(options);
    UserDataManager::Instance();
    Carver::PickDefaults(game);
    game.Tap("ConfirmButton");
    Carver::AwaitBlock(game);
    game.Drag(game.PointOf("CutSizeSlider/Slider"), {1079, game.PointOf("CutSizeSlider/Slider").y}, 0.2f);
    Carver::MoveTip(game, 0.6f, 0.25f);
    // The height was reached further out, at 0.6, so this last approach is purely sideways.
    Carver::MoveTip(game, 0.49f, 0.25f);

    const Vec2 start(40, 1200);
    game.Press(start);
    FrameTimes times{.scene = "carve"};
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Pushed directly because MoveTo would play an untimed frame of its own. The pointer
        // covers 1000 pixels, about 2.1 a frame.
        Input::Push(Input::PointerMove{start + Vec2(1000.0f * static_cast<float>(frame) / kFrames, 0)});
        times.Add(game);
    }
    if (game.Logged("is true") == 0) throw std::runtime_error("the blade never cut");
    return times;
}

}  // namespace spinwright::bench
