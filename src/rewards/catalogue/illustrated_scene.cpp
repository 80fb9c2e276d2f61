/*
 * Furnishes the catalogue's room as a study and opens the catalogue view over it. The build step
 * adds the manager, then the showroom with its furniture, and gives the showroom's camera to the
 * manager. That must be done before the manager's first frame, which stacks the camera and opens
 * the view.
 */
#include "rewards/catalogue/illustrated_scene.h"

#include "art/models/props.h"
#include "art/models/room.h"
#include "framework/views/screen.h"
#include "rewards/collections/showroom.h"

namespace spinwright {
namespace {

using namespace art;

// A row of thread-bound books, from x = 0 rightwards.
Model Books(int count) {
    const std::array covers{paint::kBlueCloth.Shaded(1.6f), paint::kLinen, paint::kRedCloth, paint::kLeaf};
    Model books;
    for (int book = 0; book < count; ++book) {
        // The remainder runs 0, 1, 2, 3 and starts again, so heights step from 0.46 to 0.58 and
        // then drop back.
        const float height = 0.46f + 0.04f * (book * 5 % 4);
        books
            .Add(RoundedBox({0.12f, height, 0.34f}, 0.012f), covers[book * book % 7 % covers.size()],
                 {.at = {book * 0.13f, height / 2, 0}})
            .Add(RoundedBox({0.05f, 0.16f, 0.01f}, 0.003f), paint::kLinen,
                 {.at = {book * 0.13f, height - 0.15f, -0.172f}});
    }
    return books;
}

// A draughtsman's study: a moon window over a desk with drawings, beside shelves of pattern books.
Model Study() {
    Model study;
    study.Add(MoonWindow(), {.at = {-1.25f, 2.55f, 0}, .scale = 1.15f})
        .Add(Bench({2.5f, 0.9f, 0.7f}), {.at = {-1.25f, 0, -0.5f}})
        .Add(Books(4), {.at = {-2.35f, 0.9f, -0.5f}})
        .Add(Vase(), {.at = {-0.25f, 0.9f, -0.5f}, .scale = 0.7f});
    for (int scroll = 0; scroll < 3; ++scroll) {
        // All three scrolls share the vase's place and differ in tilt, -7, 0 and 7 degrees, so
        // they fan out of it.
        study.Add(Cylinder(0.045f, 0.9f, 0.01f, 8), paint::kLinen,
                  {.at = {-0.25f, 0.98f, -0.5f}, .turn = {0, 0, (scroll - 1) * 7}});
    }
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 0.8f + 0.85f * shelf;
        // Books and ornament change sides from shelf to shelf. Eleven books take about 1.4, so
        // from either start they stay within the shelf, which spans x = 0.4 to 2.8.
        const bool books_left = shelf % 2;
        study.Add(Shelf(2.4f), {.at = {1.6f, y, 0}})
            .Add(Books(11), {.at = {books_left ? 0.55f : 1.35f, y, -0.24f}})
            .Add(OrnamentalTop(shelf), {.at = {books_left ? 2.4f : 0.8f, y, -0.24f}, .scale = 0.48f});
    }
    return study;
}

}  // namespace

void illustratedSceneManager::OnFirstFrame() {
    StackCamera(*mainCamera);
    UIManager::Instance().Open(ResPath::ILLUSTRATED_UI_RES, UIViewName::UI_ILLUSTRATED_VIEW);
}

void BuildIllustratedScene(SceneObject& scene) {
    auto& manager = scene.AddChild("illustratedSceneManager").Add<illustratedSceneManager>();
    manager.mainCamera =
        AddShowroom(scene, {.camera_name = kCatalogueCamera, .aside = 0.525f, .furniture = Study()});
    // Set in world space although it is a child of the camera's object, so the spot does not
    // depend on where the camera stands.
    manager.mainCamera->Object().Child("PreViewPos").SetPosition({0, 0.42f, 0});
}

}  // namespace spinwright
