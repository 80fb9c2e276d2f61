/*
 * Carves gyros on the bench as a player would and follows them to the battle stand and the
 * collection. The helpers at the top measure geometry: whether parts stand on one another, whether
 * loose rings were kept, and whether a top reaches into a title. Several roads run once for each
 * phone size, closing the game in between because the window's size counts only from a start. The
 * later roads cover a save that fails, the thinnest blade, and carving again after an untouched
 * block.
 */
#include <array>

#include "data/stores/user_data_root.h"
#include "engine/ui/rect.h"
#include "making/bench/bench_templates.h"
#include "making/bench/cut_controller.h"
#include "making/bench/making_picks.h"
#include "making/gyro/gyro_utility.h"
#include "making/making_test.h"
#include "platform/records/json_records.h"
#include "rewards/collections/collect_scene.h"
#include "support/battle_player.h"
#include "support/hub_player.h"
#include "support/unwritable_saves.h"

namespace spinwright {
namespace {

// How far the solid of the upper part begins above the end of the lower one's, in rings. A ring thinner than
// a hair shows as nothing, however the trims count it.
float GapInRings(const SceneObject& lower, const SceneObject& upper) {
    // In the part's own units, where neighbouring rings lie 0.01 apart.
    constexpr float kHair = 0.005f;
    // Finds the highest solid ring for the top end or the lowest for the bottom end, and gives its
    // height in the world. A part without a solid ring counts as ending at its own origin.
    const auto solid_end = [](const SceneObject& part, bool top) {
        std::optional<float> end;
        for (const auto& ring : part.Require<GenerateGyro>().GenerateInfo.rings) {
            if (ring.radius >= kHair && (!end || (top ? ring.height > *end : ring.height < *end)))
                end = ring.height;
        }
        return part.ToWorld(Vec3(0, end.value_or(0), 0)).y;
    };
    // The height of one ring step in the world. Taking the difference of two points cancels the
    // part's position and leaves its scale.
    const float ring = upper.ToWorld(Vec3(0, 0.01f, 0)).y - upper.ToWorld(Vec3(0)).y;
    // 0 means the parts touch, and below 0 they run into each other. If the lower part ends at
    // 1.00, the upper begins at 1.02 and a ring is 0.02 high, the gap is 1.
    return (solid_end(upper, false) - solid_end(lower, true)) / ring;
}

// Each part stands on the one below, on no more than the empty ring that the trims leave between them.
void ExpectStacked(const std::array<const SceneObject*, 3>& up_centre_down, const std::string& where) {
    // The array runs from the top down, so the entry after a part is the one it stands on. The
    // bounds allow a gap of 0 to 1 ring, with 0.01 to spare for rounding.
    for (int part = 0; part < 2; ++part) {
        EXPECT_THAT(GapInRings(*up_centre_down[part + 1], *up_centre_down[part]),
                    testing::AllOf(testing::Ge(-0.01f), testing::Le(1.01f)))
            << where << " " << part;
    }
}

// The same check for an assembled gyro, whose parts 0, 1 and 2 are the upper, the centre and the
// lower one.
void ExpectStacked(const SceneObject& gyro, const std::string& where) {
    using Utility::GyroUtility::PartOf;
    ExpectStacked({&PartOf(gyro, 0), &PartOf(gyro, 1), &PartOf(gyro, 2)}, where);
}

class MakingRoad : public MakingTest {
protected:
    // The phone sizes that a road is played at.
    static constexpr std::array kSizes{std::pair(540, 960), std::pair(540, 1170)};

    // Starts the game anew in a window of that size, and names the size for pictures and messages.
    std::string RestartAt(std::pair<int, int> window) {
        // The old game has to be gone first, since the size is read when a game starts. Nothing is
        // started here: the new window comes with the caller's next start.
        Quit();
        options.game.window = {.width = window.first, .height = window.second};
        return fmt::format("{}x{}", window.first, window.second);
    }

    // Looks at the screen, with the window's size in the picture's name.
    void LookAt(const std::string& view, const std::string& what = "") {
        // Waits until the loading view is off the screen and gives the view a moment to settle.
        // With "uncut" for `what`, a picture is called CompleteGyroView_uncut_540x960.
        game->Until(view);
        game->UntilGone("AsynLoadingView");
        game->Wait(0.4f);
        Picture(fmt::format("{}_{}{}x{}", view, what.empty() ? "" : what + "_", options.game.window.width,
                            options.game.window.height));
    }

    void ConfirmUntouchedBlanks() {
        for (int part = 0; part < 3; ++part) {
            // Each confirmation brings the next block, which has to be in place before it can be
            // confirmed in turn.
            Carver::AwaitBlock(*game);
            game->Wait(0.5f);
            game->Tap("ConfirmBtn");
        }
        game->Until("CompleteGyroView");
    }

    void CarveAgainWith(const std::string& button) {
        // Held so that the block can still be asked about after the bench has moved on to a new
        // one.
        const Ref<GenerateGyro> old_block = Block();
        game->Tap(button);
        game->Until("是否观看广告,重新雕刻陀螺!");
        game->Tap("DialogView/确定");
        game->Until("AdRewardBtn");
        game->Wait(5);
        game->Tap("AdRewardBtn");
        // Without this wait, AwaitBlock could be content with the old block, which is still
        // standing.
        game->Until("the old block to go", [&] { return !old_block->Object().IsActive(); });
        Carver::AwaitBlock(*game);
        EXPECT_TRUE(game->Sees("GenerateGyroView"));
        EXPECT_FALSE(game->Sees("CompleteGyroView"));
        // Carving again starts over from the first part, whichever part was on the lathe, and ring
        // 25 at its full radius of 0.5 shows the block to be uncut.
        EXPECT_EQ(Block().Object().Name(), "gyro_com_1");
        EXPECT_EQ(Block().GenerateInfo.rings.at(25).radius, 0.5f);
    }
};

TEST_F(MakingRoad, AGyroIsCarvedNamedAndKept) {
    // Three pieces of skin 4 and one of skin 7. Parts 1 and 3 use two of the former, which leaves
    // one, and part 2 uses up the latter, whose entry then has to vanish.
    player.AddSkin(4, 3);
    player.AddSkin(7);
    OpenSelection();
    Carver::PickDefaults(*game);
    PickSkin(1, 4);
    PickSkin(2, 7);
    PickSkin(3, 4);
    game->Tap("ConfirmButton");
    // Looks at the block after each frame and takes one picture halfway through the last part: the
    // height 0.25 is still uncut while 0.3 is already cut. `seen` lives in the lambda and is set
    // last in the condition, so frames that do not fit leave it unset.
    game->after_frame = [this, seen = false]() mutable {
        const bool last = GenerateManager::Instance().CurrentComIndex() == 2;
        if (last && Block().GenerateInfo.RadiusAt(0.25f) == 0.5f &&
            Block().GenerateInfo.RadiusAt(0.3f) < 0.5f && !std::exchange(seen, true)) {
            Picture("GenerateGyroView");
        }
    };
    Carver::CarveGyro(*game);
    // The hook asks for the bench's manager on each frame, so it comes off before the road leaves
    // the bench.
    game->after_frame = nullptr;
    game->Wait(3);
    Look("CompleteGyroView");

    game->Tap("EditBtn");
    game->PressKey(Key::End);
    // The name is checked for being exactly the new one, so these strokes have to clear all of the
    // suggested name.
    for (int letter = 0; letter < 4; ++letter) game->PressKey(Key::Backspace);
    game->Type("青岚");
    game->Tap("ConfirmButton");
    game->UntilGone("Bench");

    // Starts without a login, so the stores hold what was written to the files and not what the
    // server would give back.
    Start(kEmptyScene);
    const auto gyro = UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(1);
    ASSERT_TRUE(gyro);
    EXPECT_EQ(gyro->Name, "青岚");
    EXPECT_GE(gyro->Complete, 0.9f);
    EXPECT_EQ(gyro->Durability(), 100);
    EXPECT_EQ(gyro->ComInfo_2.SkinBaseInfo->ID, 7);
    // Rings 0 to 50, at heights 0 to 0.5.
    for (const auto* part : gyro->Parts()) EXPECT_EQ(PartProfile::Parse(part->comJson).rings.size(), 51u);
    const auto skins = UserDataRoot::Instance().GetUserGyroSkinData().GetInfos();
    EXPECT_EQ(skins->Find(4)->Count, 1);
    EXPECT_FALSE(skins->Find(7));

    auto server = ServerOf(options.game.device.data_dir);
    // Compared as text, so each stored field has to agree and not just the ones checked above.
    EXPECT_EQ(server.Get(SavedPlayer::kUid, "UserGyroInfo_1"), platform::ToJson(*gyro));
    EXPECT_EQ(server.Get(SavedPlayer::kUid, "UserGyroSkinInfo"), platform::ToJson(*skins));
}

// The waist fills only the lower half of its block. The player parts the upper half off: in to the axis, a
// let-go, and a sweep along the axis, as a hand does it.
TEST_F(MakingRoad, AStrokeThroughTheAxisLeavesNothingThereAndThePartsStandOnOneAnother) {
    for (const auto& window : kSizes) {
        const std::string size = RestartAt(window);
        OpenBench();
        Carver::CarvePart(*game);
        game->Tap("ConfirmBtn");

        Carver::AwaitBlock(*game);
        Carver::CarvePart(*game, 0, 0.25f);
        Carver::MoveTip(*game, 0.55f, 0.48f);
        Carver::MoveTip(*game, -0.01f, 0.48f);
        // Asks the blade where its tip came to rest instead of trusting the -0.01 it was sent to.
        // Keeping to that place makes the next stroke a change of height alone, from 0.48 down to
        // 0.28.
        const float let_go = -(CutController::Instance().CurrentCutObj()->Position().x + kBladeTip);
        Carver::MoveTip(*game, let_go, 0.28f);
        game->Wait(1);
        Picture("GenerateGyroView_cut_through_" + size);
        // Exactly 0 is expected: a thread left along the axis would still count as a ring and hold
        // the next part up.
        for (int ring = 26; ring <= 50; ++ring)
            EXPECT_EQ(Block().GenerateInfo.RadiusAt(0.01f * ring), 0) << size << " " << ring;
        game->Tap("ConfirmBtn");

        Carver::AwaitBlock(*game);
        Carver::CarvePart(*game);
        game->Tap("ConfirmBtn");
        game->Until("CompleteGyroView");
        game->Wait(3);
        LookAt("CompleteGyroView");
        // Listed from the top down, as ExpectStacked needs them. The same gyro is measured again
        // on the stand and in the collection below.
        ExpectStacked({&game->Find("gyro_com_1"), &game->Find("gyro_com_2"), &game->Find("gyro_com_3")},
                      "bench " + size);
        game->Tap("ConfirmButton");
        HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);

        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
        BattlePlayer::PutOnStand(*game, "main", 1);
        LookAt("ShowBattleGyroView");
        ExpectStacked(game->Find("Gyro_Display_1"), "stand " + size);
        HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");

        HubPlayer::Visit(*game, "CollectTog", SceneNameDefine::CollectScene);
        game->Tap("Content/1");
        LookAt("GyroCollectView");
        ExpectStacked(game->Find("Gyro_Display_1"), "collection " + size);
    }
}

// Drags the blade in through the axis at that height and out again, and runs `at_axis` in between.
void CutThrough(
    Driver& game, float height, const std::function<void()>& at_axis = [] {}) {
    // 0.55 lies outside the block, whose radius is 0.5, and -0.02 a little past the axis, so the
    // stroke leaves no core. `at_axis` runs while the blade is still in, which is when a freed
    // piece can be seen falling.
    Carver::MoveTip(game, 0.55f, height);
    Carver::MoveTip(game, -0.02f, height);
    at_axis();
    Carver::MoveTip(game, 0.55f, height);
}

// The rings of the part that stand where its design has none.
std::vector<float> LooseRings(const UserGyroComInfo& part) {
    const auto design = PartProfile::Parse(part.DesignBaseInfo->BaseInfo()->ComJson);
    std::vector<float> loose;
    for (const auto& ring : PartProfile::Parse(part.comJson).rings) {
        // With a design that ends at 0.24, a ring of radius 0.2 at height 0.3 is loose, and one at
        // 0.2 is not, however badly it fits.
        if (ring.radius != 0 && design.RadiusAt(ring.height) == 0) loose.push_back(ring.height);
    }
    return loose;
}

// The player cuts under the foot's point before shaping it, and parts the waist's empty upper half off in two
// cuts, which leaves a disc between them. What was cut free falls off the lathe and is in no view of the top.
TEST_F(MakingRoad, APieceCutFreeOfTheDesignFallsAwayAndIsInNoViewOfTheTop) {
    for (const auto& window : kSizes) {
        const std::string size = RestartAt(window);
        // Each size begins with a new player, so that the gyro made at the size before does not
        // shift the ids. The two gyros added here are 1 and 2, and serve as the vice gyros in the
        // brawl.
        player = SavedPlayer();
        player.AddGyro();
        player.AddGyro();
        OpenBench();
        Carver::CarvePart(*game);
        game->Tap("ConfirmBtn");

        // The waist fills only the rings up to 0.24.
        Carver::AwaitBlock(*game);
        CutThrough(*game, 0.45f);
        // The first cut, at 0.45, frees the end of the block above it.
        for (int ring = 46; ring <= 50; ++ring) EXPECT_EQ(Block().GenerateInfo.rings[ring].radius, 0) << ring;
        CutThrough(*game, 0.33f, [&] {
            game->Wait(0.15f);
            Picture("GenerateGyroView_disc_falling_" + size);
        });
        // The second cut, at 0.33, frees the disc that was left between the two, so everything
        // from 34 up is gone.
        for (int ring = 34; ring <= 50; ++ring)
            EXPECT_EQ(Block().GenerateInfo.rings[ring].radius, 0) << size << " " << ring;
        // Ring 28 lies above the design's end too, but still hangs on the rest. Only what is cut
        // off falls; this has to be carved away.
        EXPECT_GT(Block().GenerateInfo.rings[28].radius, 0);
        game->Wait(1);
        Picture("GenerateGyroView_disc_fallen_" + size);
        // The falling piece is an object of its own and has to be removed once it is out of sight.
        EXPECT_FALSE(game->Sees("FallenPiece"));
        Carver::CarvePart(*game, 0, 0.34f);
        game->Tap("ConfirmBtn");

        // The foot's point is at 0.1; the cut under it frees the rings below.
        Carver::AwaitBlock(*game);
        CutThrough(*game, 0.07f, [&] {
            game->Wait(0.15f);
            Picture("GenerateGyroView_foot_falling_" + size);
        });
        // The checks stop at ring 4, short of the cut itself at 0.07.
        for (int ring = 0; ring <= 4; ++ring) EXPECT_EQ(Block().GenerateInfo.rings[ring].radius, 0) << ring;
        Carver::CarvePart(*game, 0.07f);
        game->Tap("ConfirmBtn");
        game->Until("CompleteGyroView");
        game->Wait(3);
        LookAt("CompleteGyroView", "cut_free");
        // What will be kept, read before the confirmation leaves the bench. The ring check looks
        // at this data and not at the picture, so a loose ring too thin to notice would still be
        // found.
        const auto made = MakingPicks::Stored()->generateGyroInfo;
        for (const UserGyroComInfo* part : made->Parts()) EXPECT_THAT(LooseRings(*part), testing::IsEmpty());
        EXPECT_GE(made->Complete, 0.85f);
        ExpectStacked({&game->Find("gyro_com_1"), &game->Find("gyro_com_2"), &game->Find("gyro_com_3")},
                      "bench " + size);
        game->Tap("ConfirmButton");
        HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);

        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
        // The new gyro's id is taken from the gyro itself, since two others were there before it.
        BattlePlayer::PutOnStand(*game, "main", made->ID);
        LookAt("ShowBattleGyroView", "cut_free");
        ExpectStacked(game->Find(fmt::format("Gyro_Display_{}", made->ID)), "stand " + size);
        BattlePlayer::PutOnStand(*game, "vice_1", 1);
        BattlePlayer::PutOnStand(*game, "vice_2", 2);
        // A brawl takes three gyros, so both vice places have to be filled before an opponent is
        // sought.
        BattlePlayer::FindOpponent(*game, AllEnum::BattleType::MultiplayerBattle);
        game->UntilGone("UToastView");
        game->Tap("MatchingResultsView/ConfirmBtn");
        game->Until("PreviewPlayerAndEnemyView");
        game->Wait(1);
        Picture("PreviewPlayerAndEnemyView_brawl_" + size);
        BattlePlayer::Launch(*game);
        BattlePlayer::FightToSettlement(*game);
        game->Tap("AccountingView/ReturnBtn");
        HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");

        HubPlayer::Visit(*game, "CollectTog", SceneNameDefine::CollectScene);
        game->Tap(fmt::format("Content/{}", made->ID));
        LookAt("GyroCollectView", "cut_free");
        ExpectStacked(game->Find(fmt::format("Gyro_Display_{}", made->ID)), "collection " + size);
    }
}

// How far the title of the view lies above the highest point of the gyro's meshes, as that camera shows them,
// in screen points.
float ClearanceUnderTitle(const Driver& game, const std::vector<const SceneObject*>& gyro,
                          const std::string& camera, const std::string& view) {
    const Camera& lens = game.Find(camera).Require<Camera>();
    float top = std::numeric_limits<float>::lowest();
    std::vector<const MeshRenderer*> renderers;
    // Each part may carry several meshes further down its tree, and the highest of them all
    // counts.
    for (const SceneObject* part : gyro)
        std::ranges::copy(part->GetAllInTree<MeshRenderer>(), back_inserter(renderers));
    for (const MeshRenderer* renderer : renderers) {
        // A renderer that is switched off or has no mesh shows nothing, so its bounds must not
        // raise the top.
        if (!renderer->mesh || !renderer->Object().IsActive()) continue;
        const Bounds box = renderer->WorldBounds();
        for (const float x : {box.min.x, box.max.x}) {
            // Which upper corner of the box looks highest depends on the camera's angle, so all
            // four are tried. The box is at least as high as the mesh within it, so the clearance
            // may come out too small but not too large.
            for (const float z : {box.min.z, box.max.z})
                top = std::max(top, lens.WorldToScreen(Vec3(x, box.max.y, z)).y);
        }
    }
    // Screen heights grow upwards, so this is the title's lower edge less the top. An edge at 800
    // over a top at 760 gives 40, and a negative number means they overlap.
    return game.Find(view + "/Title").Require<ui::Rect>().ScreenBox().min.y - top;
}

// Three blocks kept as they came make the tallest top there can be. It stands clear of the titles.
TEST_F(MakingRoad, ATopOfUncutBlocksStandsClearOfTheTitle) {
    for (const auto& window : kSizes) {
        const std::string size = RestartAt(window);
        // A new player for each size, so that the gyro made here is number 1 both times, as the
        // stand and the collection below expect.
        player = SavedPlayer();
        OpenBench();
        ConfirmUntouchedBlanks();
        game->Wait(3);
        LookAt("CompleteGyroView", "uncut");
        const std::vector<const SceneObject*> blocks = {&game->Find("gyro_com_1"), &game->Find("gyro_com_2"),
                                                        &game->Find("gyro_com_3")};
        EXPECT_GT(ClearanceUnderTitle(*game, blocks, "CompleteCamera", "CompleteGyroView"), 0) << size;
        game->Tap("ConfirmButton");
        HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);
        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
        BattlePlayer::PutOnStand(*game, "main", 1);
        game->Wait(0.5f);
        Picture("ShowBattleGyroView_uncut_" + size);
        HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");

        HubPlayer::Visit(*game, "CollectTog", SceneNameDefine::CollectScene);
        game->Tap("Content/1");
        game->Wait(0.5f);
        Picture("GyroCollectView_uncut_" + size);
        // The collection shows the top through a camera of its own, so being clear on the bench
        // says nothing about this view.
        EXPECT_GT(
            ClearanceUnderTitle(*game, {&game->Find("Gyro_Display_1")}, kCollectCamera, "GyroCollectView"), 0)
            << size;
    }
}

TEST_F(MakingRoad, AGyroKeptWhereNothingCanBeSavedComesBackWithTheNextLogin) {
    constexpr const char* kNotice = "存档失败，请检查存储空间";
    player.AddSkin(4);
    OpenSelection();
    Carver::PickDefaults(*game);
    PickSkin(2, 4);
    game->Tap("ConfirmButton");
    Carver::CarveGyro(*game);
    game->Until("CompleteGyroView");
    game->Wait(2);
    {
        // Saves are refused for as long as this object lives. The block around it ends before the
        // next start, which has to be able to write again.
        const UnwritableSaves refused(options.game.device.data_dir);
        game->Tap("ConfirmButton");
        game->Until(kNotice);
        game->Wait(0.3f);
        Picture("CompleteGyroView_save_failed");
        HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);
        // Leaves time for a second notice to turn up, which the count of one below would catch.
        game->Wait(6);
        // The switch to the hub failed to save every store it had read, and the player heard of it once.
        EXPECT_EQ(game->Logged("print :" + std::string(kNotice)), 1);
        EXPECT_GE(game->Logged("Permission denied"), 2);
        // A later failure is told again.
        HubPlayer::Visit(*game, "ShopTog", SceneNameDefine::ShopScene);
        EXPECT_EQ(game->Logged("print :" + std::string(kNotice)), 2);
    }
    // The upload went through although the disk refused, and this copy is what the login has to
    // bring back.
    const auto on_server = ServerOf(options.game.device.data_dir).Get(SavedPlayer::kUid, "UserGyroInfo_1");

    // Each start has stores of its own.
    const auto gyros = [] { return UserDataRoot::Instance().GetUserGyroData().GetInfos(); };
    const auto skins = [] { return UserDataRoot::Instance().GetUserGyroSkinData().GetInfos(); };
    // No login here, so the stores show the files alone: the new gyro is missing and the skin it
    // used is still there. The login further down puts both right from the server.
    Start(kEmptyScene);
    EXPECT_FALSE(gyros()->Find(1));
    EXPECT_TRUE(skins()->Find(4));
    Start();
    HubPlayer::ReachHub(*game);
    const auto gyro = gyros()->Find(1);
    ASSERT_TRUE(gyro);
    EXPECT_EQ(platform::ToJson(*gyro), on_server);
    EXPECT_EQ(gyro->ComInfo_2.SkinBaseInfo->ID, 4);
    EXPECT_FALSE(skins()->Find(4));
}

TEST_F(MakingRoad, EvenThePagodaCanBeCarvedWithTheThinnestBlade) {
    // One design for each part, none of which is in the default picks.
    for (const int design : {34, 35, 36}) player.AddDesign(design);
    OpenSelection();
    Carver::PickDefaults(*game);
    for (const int part : {1, 2, 3}) {
        // Each part has a list of its own behind its tab, so the tab comes first. Parts 1, 2 and 3
        // take cells 3, 4 and 5.
        game->Tap(fmt::format("Left_Tog_Group/Tog_{}", part));
        game->Tap(fmt::format("Content/{}", 2 + part));
    }
    game->Tap("ConfirmButton");
    const Vec2 slider = game->PointOf("CutSizeSlider/Slider");
    // Drags to the left edge of the screen, well past the end of the slider, so that it stops at
    // its lowest value wherever it stood before.
    game->Drag(slider, {0, slider.y}, 0.2f);
    Carver::CarveGyro(*game);
    EXPECT_GE(MakingPicks::Stored()->generateGyroInfo->Complete, 0.9f);
}

TEST_F(MakingRoad, UntouchedBlanksArePenalisedAndCanBeCarvedAgainFromBothScreens) {
    OpenBench();
    // Leaves a half-worked first part, so that the new block can be told from the old one.
    Carver::CarvePart(*game, 0.2f);
    CarveAgainWith("againGraverBtn");
    // Carving again from the bench does not log this event; doing so from the finished gyro's view
    // logs it once, as checked at the end.
    EXPECT_EQ(game->Logged("event_5"), 0);

    ConfirmUntouchedBlanks();
    // Blocks confirmed as they came still score a little more than nothing, but less than 0.02.
    EXPECT_THAT(MakingPicks::Stored()->generateGyroInfo->Complete,
                testing::AllOf(testing::Gt(0), testing::Lt(0.02f)));
    CarveAgainWith("AgainBtn");
    EXPECT_EQ(game->Logged("event_5"), 1);
    // The finished gyro was given up for a new block, so it must not have been counted among the
    // player's own.
    EXPECT_EQ(GenerateManager::Instance().GetUserGyroAmount(), 0);
}

}  // namespace
}  // namespace spinwright
