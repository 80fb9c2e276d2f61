#include "drive/carver.h"

#include "engine/core/screen.h"
#include "making/bench/bench_templates.h"
#include "making/bench/cut_controller.h"
#include "making/bench/making_picks.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/generate_manager.h"

namespace spinwright::Carver {
namespace {

constexpr float kClearOfBlank = 0.53f;
// Past the axis, as far as the blade goes.
constexpr float kThroughAxis = 0.02f;
// What the game does with a drag: world units to a pixel before the gain, and the share of the way that the
// blade closes in a frame.
constexpr float kUnitsPerPixel = 0.0027f, kFollowShare = 1.0f / 60;

Vec2 Tip() {
    return Vec2(CutController::Instance().CurrentCutObj()->Position()) + Vec2(kBladeTip, 0);
}

}  // namespace

void PickDefaults(Driver& game) {
    for (const char* side : {"Right", "Left"}) {
        for (const int part : {1, 2, 3}) game.Tap(fmt::format("{}_Tog_Group/Tog_{}", side, part));
    }
}

void AwaitBlock(Driver& game) {
    game.Until("a block on the bench", [] {
        const SceneObject* block = GenerateManager::Instance().CurrentGyroCom();
        return block && block->Require<GenerateGyro>().isCanCut && block->Position().x == 0;
    });
    // The blade takes a little longer to get home.
    game.Wait(0.2f);
}

// The pointer stays on the free middle of the screen, so a long way takes several strokes.
void MoveTip(Driver& game, float radius, float height) {
    const Vec2 goal(-radius, height), middle = Screen::Size() * Vec2(0.5f, 0.62f);
    for (int stroke = 0; stroke < 40; ++stroke) {
        const float gain = kUnitsPerPixel * CutController::Instance().CutMoveSmooth() * kFollowShare;
        const Vec2 way = (goal - Tip()) / gain;
        const Vec2 drag = way / std::max({1.0f, std::abs(way.x) / 900, std::abs(way.y) / 600});
        game.Press(middle - drag / 2.0f);
        for (const float share : {-0.25f, 0.0f, 0.25f, 0.5f}) game.MoveTo(middle + drag * share);
        if (drag == way) game.Frames(2);
        game.Release();
        if (drag == way) return;
    }
    throw DriveError("the blade does not follow the pointer");
}

// From the top down, a ring at a time: the blade's lower corner goes in to the design's radius, or to the
// widest radius above it that the blade's height would cut into.
void CarvePart(Driver& game, float lowest, float highest) {
    const GenerateManager& bench = GenerateManager::Instance();
    const auto design =
        PartProfile::Parse(MakingPicks::Stored()->designs[bench.CurrentComIndex()]->BaseInfo()->ComJson);
    const float blade_height = kBladeHeight * CutController::Instance().CurrentCutObj()->LocalScale().y;
    for (float top = highest - 0.005f + blade_height; top > lowest; top -= 0.01f) {
        float radius = 0;
        for (const auto& ring : design.rings) {
            if (ring.height < top && ring.height > top - blade_height) radius = std::max(radius, ring.radius);
        }
        const float height = top - blade_height / 2;
        // Out of the way first, so that the blade does not drag through what has to stay.
        if (std::abs(Tip().y - height) > 0.02f) MoveTip(game, kClearOfBlank, Tip().y);
        if (-Tip().x < radius) MoveTip(game, radius, Tip().y);
        MoveTip(game, -Tip().x, height);
        MoveTip(game, radius > 0 ? radius : -kThroughAxis, height);
    }
}

void CarveGyro(Driver& game) {
    for (int part = 0; part < 3; ++part) {
        AwaitBlock(game);
        CarvePart(game);
        game.Tap("ConfirmBtn");
    }
    game.Until("CompleteGyroView");
}

void MakeUncutGyro(Driver& game) {
    PickDefaults(game);
    game.Tap("ConfirmButton");
    for (int part = 0; part < 3; ++part) {
        AwaitBlock(game);
        game.Wait(0.5f);
        game.Tap("ConfirmBtn");
    }
    game.Until("CompleteGyroView");
}

}  // namespace spinwright::Carver
