#include <SDL_messagebox.h>

#include "app/command_line.h"
#include "app/wiring.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace {

// A player who starts the game from a desktop menu has no terminal to read the line in. Where there is no
// display either, the box fails at once and the line has to do.
void ShowStartFailure(const std::string& reason) {
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "确定"};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_ERROR, nullptr, "旋匠无法启动", reason.c_str(), 1, &button, nullptr};
    SDL_ShowMessageBox(&box, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace spinwright;
    CLI::App app("Spinwright (旋匠): carve a spinning top, then fight other players' tops with it.",
                 "spinwright");
    GameOptions options;
    AddGameOptions(app, options);
    bool list_scenes = false;
    app.add_flag("--list-scenes", list_scenes, "Print the name of every scene");

    bool is_started = false;
    return RunProgram(
        app, argc, argv,
        [&] {
            if (list_scenes) {
                RegisterContent();
                for (const std::string& scene : Scenes::Names()) std::cout << scene << '\n';
                RunShutdownActions();
            } else {
                Game game(options);
                is_started = true;
                game.GetEngine().Run();
            }
            return 0;
        },
        [&](const std::string& failure) {
            if (!is_started) ShowStartFailure(failure);
        });
}
