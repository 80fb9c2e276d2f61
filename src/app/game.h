#pragma once

#include <memory>
#include <string>

#include "app/local_server.h"
#include "engine/engine.h"
#include "framework/constants/names.h"
#include "platform/device.h"

namespace spinwright {

struct GameOptions {
    platform::DeviceOptions device;
    WindowOptions window{.title = "旋匠 Spinwright"};
    // Any scene starts with the persistent root in place.
    std::string scene = SceneNameDefine::LoginScene;
};

// One run of the game, from the opening of the data folder to the last upload. Its first scene wakes
// in the engine's first frame.
class Game {
public:
    // Throws platform::StartupError with one clear line.
    explicit Game(const GameOptions& options);
    ~Game();

    Engine& GetEngine() { return *engine_; }

private:
    // It outlives the device, which waits for the last uploads.
    std::unique_ptr<LocalServer> local_server_;
    platform::Device device_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace spinwright
