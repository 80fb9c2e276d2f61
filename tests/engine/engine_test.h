#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/temporary_folder.h"

namespace spinwright {

// A bare engine with no game in it. It fails on any fault that the test has not cleared.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    ~EngineTest() override { EXPECT_THAT(faults, testing::IsEmpty()); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    void Wait(float seconds) { Frames(RoundToInt(seconds / kFrame)); }

    // Declared before the engine, so that hooks may still write to it when the engine ends.
    std::vector<std::string> trace;
    std::vector<std::string> faults;
    Log::Subscription log{[this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) faults.emplace_back(line);
    }};
    platform::TemporaryFolder folder;
    platform::Device device{{.data_dir = folder.Path()}};
    Engine engine{{.off_screen = true}};
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 2e-3f;
}

}  // namespace spinwright
