#include "app/command_line.h"
#include "app/wiring.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

int main(int argc, char** argv) {
    using namespace spinwright;
    CLI::App app("Spinwright (旋匠): carve a spinning top, then fight other players' tops with it.",
                 "spinwright");
    GameOptions options;
    AddGameOptions(app, options);
    bool list_scenes = false;
    app.add_flag("--list-scenes", list_scenes, "Print the name of every scene");

    return RunProgram(app, argc, argv, [&] {
        if (list_scenes) {
            RegisterContent();
            for (const std::string& scene : Scenes::Names()) std::cout << scene << '\n';
            RunShutdownActions();
        } else {
            Game(options).GetEngine().Run();
        }
        return 0;
    });
}
