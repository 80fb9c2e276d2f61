#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

// Whether every mesh of the model that has stand-ins draws one of them from the hub's camera.
std::vector<bool> DrawsStandIns(Driver& game, const std::string& model) {
    const Viewpoint view = game.Find("MainSceneCamera").Require<Camera>().View();
    std::vector<bool> coarser;
    for (SceneObject* surface : game.Find(model).Children()) {
        auto* renderer = surface->Get<MeshRenderer>();
        if (renderer && !renderer->stand_ins.empty())
            coarser.push_back(renderer->Geometry(view) != renderer->mesh.get());
    }
    return coarser;
}

class HubStandInsTest : public GameTest {
protected:
    HubStandInsTest() {
        SavedPlayer player;
        // The boxes go into the save before any start, as the Rank models include one on the
        // fourth place of the shelf.
        for (int box = 1; box <= 4; ++box) player.AddBox(box, 1.7e9);
        player.Install(options.game.device.data_dir);
    }
};

TEST_F(HubStandInsTest, PropsAreCoarserFromWhereTheCameraRestsAndWholeWhenItComesClose) {
    // A tapped station, and the models near which the camera then stops.
    const std::pair<const char*, std::vector<const char*>> stations[] = {
        {"Generage", {"Generage/Lathe"}},
        {"Battle", {"Battle/Arena"}},
        {"Shop", {"Shop/Stall", "Shop/Wares/Vase", "Shop/Wares/Coin", "Shop/Wares/Top"}},
        {"Collect", {"Collect/Cabinet", "Corner"}},
        {"illustrated", {"illustrated/BookStand"}},
        {"Rank",
         {"Rank/Trophy", "BoxShelf/BoxPos_4/BoxLegend(Clone)/Box_1",
          "BoxShelf/BoxPos_4/BoxLegend(Clone)/Box_1/Hinge/Lid"}},
    };
    for (const auto& [station, models] : stations) {
        SCOPED_TRACE(station);
        // Starts again for each station, so that the camera is back at rest.
        Start(SceneNameDefine::MainScene);
        game->Until("MainView");
        for (const char* model : models) {
            const auto coarser = DrawsStandIns(*game, model);
            // Each holds for an empty list as well, so emptiness is ruled out first. That covers
            // the check after the move too.
            EXPECT_THAT(coarser, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true)))
                << model;
        }
        game->Tap(station);
        game->Wait(2.2f);
        for (const char* model : models)
            EXPECT_THAT(DrawsStandIns(*game, model), testing::Each(false)) << model;
    }
}

}  // namespace
}  // namespace spinwright
