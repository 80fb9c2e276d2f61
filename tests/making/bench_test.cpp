/*
 * Carves gyros on the bench by dragging the blade, and checks the block's rings, its mesh, the
 * sounds, the sliders and the finished gyro. A block is 51 rings from height 0 to 0.5, each with a
 * radius that starts at 0.5 and shrinks where the blade has been. The mesh has 49 vertices for
 * each ring, so a cut can be checked both in the profile and on the surface. Tests that change the
 * window or the frame rate quit first and open the bench again. Confirming a part records it and
 * brings in the next, until the third leads to the completion view.
 */
#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "framework/files/prefs_config.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/audio_manager.h"
#include "making/bench/bench_templates.h"
#include "making/bench/cut_controller.h"
#include "making/bench/making_picks.h"
#include "making/gyro/scoring.h"
#include "making/making_test.h"
#include "making/screens/generate_gyro_view.h"

namespace spinwright {
namespace {

// What these drags carved at 60 frames a second, before the blade followed the same at every rate; less
// the 0.006 by which its tip now reaches further.
constexpr std::array<float, 51> kCarvedAt60 = {
    0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f,
    0.50000f, 0.50000f, 0.50000f, 0.20812f, 0.20812f, 0.20812f, 0.20812f, 0.20812f, 0.20812f,
    0.21952f, 0.22398f, 0.22850f, 0.23485f, 0.23927f, 0.24373f, 0.24826f, 0.25059f, 0.25059f,
    0.25059f, 0.26802f, 0.27434f, 0.27876f, 0.28373f, 0.28373f, 0.28373f, 0.28373f, 0.28373f,
    0.28376f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f,
    0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f, 0.50000f,
};

// The helpers read the live singletons on each call, so they follow a switched blade or the next
// part. They need an open bench.
class BenchTest : public MakingTest {
protected:
    static Vec3 Blade() { return CutController::Instance().CurrentCutObj()->Position(); }
    static float RadiusOfRing(int ring) { return Block().GenerateInfo.rings.at(ring).radius; }
    static bool CutSounds() { return AudioManager::Instance().m_NormalAudioSource->IsPlaying(); }

    // Pushes the blade in from the side, and takes it out again.
    void Plunge(float radius, float height) {
        // At 0.55 the tip is clear of the block's radius of 0.5, so moving to the right height
        // cuts nothing. Going straight to the target could carve a slant on the way.
        Carver::MoveTip(*game, 0.55f, height);
        Carver::MoveTip(*game, radius, height);
        Carver::MoveTip(*game, 0.55f, height);
    }
};

TEST_F(BenchTest, ATouchedRingComesOutRoundWithinASecond) {
    for (const int frame_rate : {30, 60}) {
        Quit();
        options.frame_rate = frame_rate;
        OpenBench();
        // Rings stand 0.01 apart, so 0.255 lies between rings 25 and 26. Rings 23 to 28 are at
        // most 0.025 away and get cut; 22 and 29 are 0.035 away and stay whole.
        Plunge(0.3f, 0.255f);
        game->Wait(0.6f);

        // Stops here if the count is off, since the vertex index below relies on it.
        ASSERT_EQ(Block().GenerateInfo.rings.size(), 51u);
        const auto& vertices = Block().Object().Require<MeshRenderer>().mesh->positions;
        for (int ring = 0; ring <= 50; ++ring) {
            EXPECT_NEAR(RadiusOfRing(ring), ring >= 23 && ring <= 28 ? 0.3f : 0.5f, 0.002f) << ring;
            for (int k = 0; k <= 48; ++k) {
                // Ring r begins at vertex r * 49. Its last vertex, k = 48, closes the circle at
                // the same place as k = 0.
                const Vec3 vertex = vertices[ring * 49 + k];
                ASSERT_NEAR(std::hypot(vertex.x, vertex.z), RadiusOfRing(ring), 1e-4)
                    << frame_rate << " " << ring;
            }
        }
    }
}

TEST_F(BenchTest, OnATallScreenTheBladeStartsClearOfTheBlock) {
    options.game.window.width = 414;
    OpenBench();
    game->Wait(1);
    // An untouched bottom ring shows that the blade did not graze the block while the bench was
    // being set up.
    EXPECT_EQ(RadiusOfRing(0), 0.5f);
}

// The panel keeps to the bottom of the screen, and the lathe keeps to the panel.
TEST_F(BenchTest, OnATallScreenTheLatheStandsAsHighAboveThePanel) {
    std::vector<float> heights;
    for (const auto& [width, height] : {std::pair(540, 960), {540, 1170}, {1080, 2340}}) {
        Quit();
        options.game.window = {.width = width, .height = height};
        OpenBench();
        const Camera& camera = *CutController::Instance().currentCamera;
        // The height at which the world's origin, where the block stands, appears on the screen.
        // The last window has twice the pixels of the one before it and must still give the same
        // value.
        heights.push_back(camera.WorldToScreen(Vec3(0)).y);
    }
    // 540x960 is a hair wider than the shape the bench was laid out for.
    EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights.front(), 2)));
}

TEST_F(BenchTest, EachBladeLeavesItsOwnGroove) {
    OpenBench();
    std::vector<float> flanks;
    for (const int blade : {1, 2, 3}) {
        // Rings 13, 26 and 39, far enough apart for the three grooves not to run into each other.
        const int ring = 13 * blade;
        game->Tap(fmt::format("cutBtn_{}", blade));
        Plunge(0.3f, 0.01f * ring);
        EXPECT_NEAR(RadiusOfRing(ring), 0.3f, 0.003f);
        // How far the groove has opened two rings above its middle. The first blade is flat there
        // (radius 0.3), the second slopes slightly (0.312) and the third most (0.36).
        flanks.push_back(RadiusOfRing(ring + 2) - 0.3f);
    }
    using testing::FloatNear;
    EXPECT_THAT(flanks, testing::ElementsAre(FloatNear(0, 0.003f), FloatNear(0.012f, 0.003f),
                                             FloatNear(0.06f, 0.003f)));
    game->Wait(1);
    Picture("ThreeGrooves");
}

TEST_F(BenchTest, TheBladeFollowsOnlyFreeDragsAndStopsAtTheAxis) {
    OpenBench();
    const Vec3 home = Blade();
    // Starts low on the screen, on the panel, so the blade must not follow even though the pointer
    // leaves it.
    game->Drag({540, 240}, {900, 1200}, 0.3f);
    EXPECT_EQ(Blade(), home);

    game->Drag({500, 1000}, {500, 1300}, 0.3f);
    // At a gain of 9.75 the 300 units come to 300 * 0.0027 * 9.75 / 60 = 0.1316, which is about
    // the height of ring 13, checked below.
    EXPECT_NEAR(Blade().y, 300 * 0.0027f * 9.75f / 60, 1e-4);
    // Two long strokes to the right push further than the axis, so the blade has to be held at its
    // limit.
    for (int stroke = 0; stroke < 2; ++stroke) game->Drag({20, 1000}, {1060, 1000}, 0.5f);
    EXPECT_NEAR(Blade().x, -0.335f, 1e-5);
    EXPECT_EQ(RadiusOfRing(13), 0);
}

// A cut through the axis that leaves a lone ring at the block's end frees it, and the trims would leave it
// out of the solid: it falls away at once. A thicker piece stays with the part.
TEST_F(BenchTest, ARingCutFreeAtAnEndFallsAwayAtOnce) {
    OpenBench();
    // A negative radius takes the tip past the axis, so the rings it meets go to 0. Here those are
    // rings 1 to 6, which leaves ring 0 alone at the bottom.
    Plunge(-0.02f, 0.035f);
    // Cuts rings 43 to 48. Rings 49 and 50 are left above the cut, and two rings are enough of a
    // piece to stay.
    Plunge(-0.02f, 0.455f);
    for (int ring = 0; ring <= 50; ++ring) {
        const bool gone = ring <= 6 || (ring >= 43 && ring <= 48);
        EXPECT_EQ(RadiusOfRing(ring), gone ? 0 : 0.5f) << ring;
    }
    const auto& vertices = Block().Object().Require<MeshRenderer>().mesh->positions;
    // The first 49 vertices are ring 0. They must lie on the axis, or the fallen ring would still
    // be drawn.
    for (int k = 0; k <= 48; ++k) EXPECT_EQ(Vec2(vertices[k].x, vertices[k].z), Vec2(0)) << k;
}

// The same drags, as a player makes them: up, in from the side, down and deeper while in, out at a slant,
// up, and out.
TEST_F(BenchTest, TheSameDragsCarveTheSameAtEveryFrameRate) {
    for (const int frame_rate : {60, 30, 20}) {
        Quit();
        options.frame_rate = frame_rate;
        OpenBench();
        // Above the panel, so that the bench takes the drags.
        const Vec2 middle = Screen::Size() * Vec2(0.5f, 0.62f);
        // Each way is centred on the middle: {680, 0} goes from 340 left of it to 340 right. The
        // blade moves by the length of a drag and not to the pointer, so each drag carries on from
        // where the last one left the blade.
        for (const auto& [way, seconds] : {std::pair(Vec2(0, 560), 0.5f),
                                           {{680, 0}, 0.6f},
                                           {{0, -240}, 0.4f},
                                           {{120, 0}, 0.2f},
                                           {{-150, 300}, 0.5f},
                                           {{0, 150}, 0.3f},
                                           {{-500, 0}, 0.3f}})
            game->Drag(middle - way / 2.0f, middle + way / 2.0f, seconds);
        game->Wait(1);
        // Fewer frames cut a slant in coarser steps, each no deeper than one frame's move (0.0066 at 20).
        for (int ring = 0; ring <= 50; ++ring)
            EXPECT_NEAR(RadiusOfRing(ring), kCarvedAt60[ring], frame_rate == 60 ? 1e-4f : 0.005f)
                << frame_rate << " " << ring;
    }
}

// The seam's two columns, and the caps' rims with the top and bottom rings, are each one place on the
// surface. Torn apart, they stood out as thin flecks above it.
TEST_F(BenchTest, VerticesThatShareAPlaceMoveTogetherWhileCutting) {
    OpenBench();
    // Returns the largest gap between vertices that should coincide; 0 means a closed surface.
    const auto torn = [] {
        const auto& vertices = Block().Object().Require<MeshRenderer>().mesh->positions;
        // The caps have vertices of their own after the 51 * 49 = 2499 of the wall. The top rim
        // begins at 2499 and the bottom rim at 2549, with one more vertex between the two.
        constexpr int kRing = 49, kWall = 51 * kRing, kTopRim = kWall, kBottomRim = kWall + kRing + 1;
        float worst = 0;
        for (int k = 0; k < kRing; ++k) {
            // Ring 50 is the top of the wall and ring 0 the bottom, so each is compared with the
            // rim of its own cap.
            worst = std::max({worst, glm::distance(vertices[50 * kRing + k], vertices[kTopRim + k]),
                              glm::distance(vertices[k], vertices[kBottomRim + k])});
        }
        for (int ring = 0; ring <= 50; ++ring)
            worst =
                std::max(worst, glm::distance(vertices[ring * kRing], vertices[ring * kRing + kRing - 1]));
        return worst;
    };
    // Both heights are 0.03 from an end of the block, near enough for the blade to take the end
    // ring and the cap's rim with it.
    for (const float height : {0.47f, 0.03f}) {
        Carver::MoveTip(*game, 0.55f, height);
        const Vec2 at = Screen::Size() * Vec2(0.3f, 0.62f);
        game->Press(at);
        for (int step = 1; step <= 40; ++step) {
            game->MoveTo(at + Vec2(12.0f * step, 0));
            // Checked after each step, because a gap that closes again when the cut ends would not
            // show afterwards.
            ASSERT_LT(torn(), 1e-5f) << height << " " << step;
        }
        game->Release();
    }
    // Proves that the strokes did reach both end rings; on an uncut block the check for gaps would
    // pass without meaning.
    EXPECT_LT(RadiusOfRing(50), 0.35f);
    EXPECT_LT(RadiusOfRing(0), 0.35f);
}

TEST_F(BenchTest, ABriefTouchStartsACutThatEndsATenthOfASecondLater) {
    OpenBench();
    SceneObject& blade = *CutController::Instance().CurrentCutObj();
    // The blade works from the negative side, and its position lies kBladeTip behind its tip. This
    // puts the tip at -0.45, which is 0.05 deep in the block.
    blade.SetPosition({-0.45f - kBladeTip, 0.25f, 0});
    game->Frames();
    // Out at -0.6 one frame later, so the touch lasts no longer than that.
    blade.SetPosition({-0.6f - kBladeTip, 0.25f, 0});
    game->Frames();
    EXPECT_EQ(game->Logged("is true"), 1);
    // The cut outlives the touch for a moment. That keeps the sound and the shaking from
    // stuttering when the blade loses the surface for a frame.
    EXPECT_EQ(game->Logged("is false"), 0);
    game->Wait(0.2f);
    // Still 1: the cut has ended once and has not begun again.
    EXPECT_EQ(game->Logged("is true"), 1);
    EXPECT_EQ(game->Logged("is false"), 1);
}

TEST_F(BenchTest, ASwitchedBladeTakesThePlaceOfTheOldOne) {
    OpenBench();
    Carver::MoveTip(*game, 0.6f, 0.4f);
    // A Ref and not a reference, as the test goes on asking about the blade after it has been
    // switched away.
    const Ref<SceneObject> first = CutController::Instance().CurrentCutObj();
    const Vec3 place = first->Position();
    game->Tap("cutBtn_3");
    EXPECT_EQ(Blade(), place);
    EXPECT_FALSE(first->IsActive());
    game->Tap("cutBtn_1");
    // The first blade was kept inactive and is used again; the log line below confirms that it
    // came from the cache.
    EXPECT_EQ(CutController::Instance().CurrentCutObj(), first.Get());
    EXPECT_EQ(Blade(), place);
    EXPECT_EQ(game->Logged("从缓存中读取:平刀"), 1);
}

TEST_F(BenchTest, ACutSoundsAndShakesUntilItEndsOrThePlayerLeaves) {
    OpenBench();
    const auto shakes = [] { return platform::Device::Current().VibrationCount(); };
    Plunge(0.4f, 0.1f);
    // Long enough for the cut to end after the blade has left, so that the count below is final.
    game->Wait(0.2f);
    const int after_cut = shakes();
    EXPECT_GT(after_cut, 0);
    EXPECT_FALSE(CutSounds());

    game->Tap("ShakeTog");
    game->Tap("cutBtn_3");
    Carver::MoveTip(*game, 0.55f, 0.3f);
    // The blade is left in the block on purpose: the sound is still playing when the player
    // leaves.
    Carver::MoveTip(*game, 0.4f, 0.3f);
    EXPECT_TRUE(CutSounds());
    // With shaking switched off the second cut adds nothing to the count, though it does sound.
    EXPECT_EQ(shakes(), after_cut);
    game->Tap("ReturnBtn");
    game->UntilGone("Bench");
    game->Wait(1);
    EXPECT_FALSE(CutSounds());
}

TEST_F(BenchTest, EachPartSoundsOfItsOwnSkin) {
    player.AddSkin(7);
    OpenSelection();
    Carver::PickDefaults(*game);
    // Only the second part gets skin 7, so the first must sound of the default wood and the second
    // of metal.
    PickSkin(2, 7);
    StartCarving();
    const auto sounding = [](const char* clip) {
        // Compares the clip itself and not its name, relying on GetRes to return the same loaded
        // clip for the same path.
        return AudioManager::Instance().m_NormalAudioSource->clip ==
               ResManager::Instance().GetRes<AudioClip>(clip);
    };
    for (const char* clip : {"Audio/Clip/cut_wood02", "Audio/Clip/cut_metal02"}) {
        Carver::MoveTip(*game, 0.55f, 0.3f);
        // It sounds while the blade goes in, not once it rests at the bottom of its groove.
        const Vec2 at = Screen::Size() * Vec2(0.3f, 0.62f);
        game->Press(at);
        for (int step = 1; step <= 30; ++step) game->MoveTo(at + Vec2(12.0f * step, 0));
        EXPECT_TRUE(CutSounds());
        game->Release();
        EXPECT_TRUE(sounding(clip)) << clip;
        game->Tap("ConfirmBtn");
        // Confirming must silence the cut even if its last moment has not run out yet.
        EXPECT_FALSE(CutSounds());
        // The next pass carves the next part, which first has to be in place.
        Carver::AwaitBlock(*game);
    }
}

TEST_F(BenchTest, TheSlidersSnapToTheirLevels) {
    OpenBench();
    const auto& view = game->Find("GenerateGyroView").Require<GenerateGyroView>();
    // The sizes follow 0.5 + 2.5 * level: level 0.4 gives 1.5 and level 0.8 gives 2.5. A value
    // goes to the nearest level, so 0.7 is raised while 0.45 is lowered.
    for (const auto& [value, snapped, size] :
         {std::tuple(0.05f, 0.0f, 0.5f), {0.45f, 0.4f, 1.5f}, {0.7f, 0.8f, 2.5f}, {0.9f, 1.0f, 3.0f}}) {
        view.cutSizeSlider->SetValue(value);
        EXPECT_EQ(view.cutSizeSlider->Value(), snapped);
        EXPECT_EQ(CutController::Instance().CurrentCutObj()->LocalScale().y, size);
    }
    game->Tap("cutBtn_2");
    // A blade chosen anew starts at size 1, whatever the slider was left at for the last one.
    EXPECT_EQ(view.sizeMsg->GetText(), "1");

    using enum AllEnum::CuttingMatAudioType;
    // The further the slider goes, the lower the gain and so the slower the blade. The two slowest
    // settings share the third sound.
    for (const auto& [value, gain, sound] : {std::tuple(0.05f, 15.0f, FirstLevel),
                                             {0.39f, 9.75f, SecondLevel},
                                             {0.5f, 5.25f, ThirdLevel},
                                             {1.0f, 1.5f, ThirdLevel}}) {
        view.cutDragSlider->SetValue(value);
        EXPECT_NEAR(CutController::Instance().CutMoveSmooth(), gain, 1e-4);
        EXPECT_EQ(CutController::Instance().GetCuttingMatAudioType(), sound);
    }
}

TEST_F(BenchTest, ADoubleTapConfirmsOnePartAndBringsTheDesignBack) {
    OpenBench();
    game->Tap("HideTog");
    // Find throws when nothing by that name is there, so the hidden design counts as absent.
    EXPECT_THROW(game->Find("gyro_com_pre"), DriveError);
    // Found once and reused, so that the second tap needs no button to be visible at that moment.
    const Vec2 confirm = game->PointOf("ConfirmBtn");
    game->Tap(confirm);
    game->Wait(0.6f);
    // Comes while the parts are still changing places. Were it taken, the bench would skip to the
    // third part.
    game->Tap(confirm);
    game->Wait(1);
    EXPECT_EQ(Block().Object().Name(), "gyro_com_2");
    EXPECT_NO_THROW(game->Find("gyro_com_pre"));
    // The design is shown for the new part, but the player's choice to hide it stays stored. The
    // default passed here is true, so false can only come from the stored value.
    EXPECT_FALSE(PrefsConfig::GetBool(AllPrefs::PreDesign, true));
}

TEST_F(BenchTest, AConfirmedPartIsRecordedAndSetAside) {
    OpenBench();
    Plunge(0.3f, 0.25f);
    game->Wait(0.6f);
    // Held before confirming, because Block() then changes over to the next part. The profile is
    // copied for the same reason.
    SceneObject& up = Block().Object();
    const PartProfile carved = Block().GenerateInfo;
    game->Tap("ConfirmBtn");

    const UserGyroInfo& gyro = *GenerateManager::Instance().CurrentGyroInfo();
    EXPECT_EQ(gyro.Name, "陀螺_1");
    // Reads the record back from its JSON, so that writing and parsing are checked together
    // against the carved rings.
    const PartProfile recorded = PartProfile::Parse(gyro.ComInfo_1.comJson);
    ASSERT_EQ(recorded.rings.size(), carved.rings.size());
    for (std::size_t ring = 0; ring < carved.rings.size(); ++ring) {
        EXPECT_NEAR(recorded.rings[ring].height, carved.rings[ring].height, 1e-6);
        EXPECT_NEAR(recorded.rings[ring].radius, carved.rings[ring].radius, 1e-6);
    }
    EXPECT_THAT(gyro.ComInfo_1.comJson, testing::Not(testing::HasSubstr(R"("999")")));
    EXPECT_GT(gyro.ComInfo_1.Score, 0);
    // Rounding it again changes nothing, so the score was stored with four decimals: 0.81237 would
    // be kept as 0.8124.
    EXPECT_EQ(gyro.ComInfo_1.Score, RoundToFourDecimals(gyro.ComInfo_1.Score));
    EXPECT_TRUE(gyro.ComInfo_2.comJson.empty());
    EXPECT_TRUE(gyro.ComInfo_3.comJson.empty());

    game->Wait(0.55f);
    EXPECT_EQ(Block().Object().Name(), "gyro_com_2");
    EXPECT_LT(glm::length(Block().Object().Position()), 1e-5);
    // The finished part has moved aside at half its size, while the new one has taken the origin.
    EXPECT_LT(glm::distance(up.Position(), Vec3(-0.6f, 0.9f, -2)), 1e-5);
    EXPECT_FLOAT_EQ(up.LocalScale().y, 0.5f);
}

TEST_F(BenchTest, AnUncutGyroIsShownNoTallerThanTheTallestDesigns) {
    OpenBench();
    for (int part = 0; part < 3; ++part) {
        game->Wait(1);
        game->Tap("ConfirmBtn");
    }
    // Confirming the third part has no next block to bring in, so it opens the completion view.
    game->Until(UIViewName::UI_COMPLETE_GYRO_VIEW);
    game->Wait(3.5f);
    const auto extent = [&](const char* name) {
        return game->Find(name).Require<MeshRenderer>().WorldBounds();
    };
    // Part 1 is on top and part 3 at the bottom, so this spans the whole gyro.
    const float height = extent("gyro_com_1").max.y - extent("gyro_com_3").min.y;
    // Three whole blocks would stand 1.5 high.
    EXPECT_NEAR(height, kTallestGyroShown, 0.02f);
    for (const char* name : {"gyro_com_1", "gyro_com_2", "gyro_com_3"})
        EXPECT_NEAR(game->Find(name).LocalScale().x, kTallestGyroShown / 1.5f, 1e-4) << name;

    // In a widget it keeps to that height too, while a gyro carved to its design keeps the size asked for.
    const auto scale_in_widget = [&](const GenerateManager::Record& gyro) {
        SceneObject* icon =
            GenerateManager::Instance().GetPreViewGyroModel(game->Find("CompleteText"), gyro, 2);
        // The size is split between the icon and the model inside it, so both scales are
        // multiplied. Without an icon the scale is 0, which fails the comparison below.
        const float scale = icon ? icon->LocalScale().y * icon->Child("Gyro").LocalScale().y : 0;
        // Removed at once, so that the next model is not added beside it.
        if (icon) icon->Destroy();
        return scale;
    };
    const float carved = scale_in_widget(std::make_shared<UserGyroInfo>(player.AddGyro()));
    // Dividing by the scale of the carved gyro cancels the size of 2 asked for and leaves only the
    // reduction for height.
    EXPECT_NEAR(scale_in_widget(GenerateManager::Instance().CurrentGyroInfo()) / carved,
                kTallestGyroShown / 1.5f, 1e-3);
}

TEST_F(BenchTest, TheCompletionIsTheMeanOfThePartScores) {
    OpenSelection();
    const struct {
        std::array<float, 3> scores;
        float complete;
        const char* shown;
    } cases[] = {{{0.9123f, 0.8f, 0.7f}, 0.8041f, "完成度 80.41%"}, {{0.8f, 0.9f, 0.7f}, 0.8f, "完成度 80%"}};
    for (const auto& [scores, complete, shown] : cases) {
        const auto gyro = std::make_shared<UserGyroInfo>(player.AddGyro());
        // Worn down beforehand, so that the 100 below can only come from completing the gyro.
        gyro->SetDurability(20);
        for (int part = 0; part < 3; ++part) gyro->Parts()[part]->Score = scores[part];
        // The view takes the gyro from this message when it opens, so the message has to be set
        // first.
        TempMessage::Set(TempMsgKey::GENERATE_GYRO_INFO,
                         std::make_shared<MakingPicks>(MakingPicks{.generateGyroInfo = gyro}));
        UIManager::Instance().Open(ResPath::GENERATE_UI_RES, UIViewName::UI_COMPLETE_GYRO_VIEW);
        game->Frames();
        EXPECT_EQ(gyro->Complete, complete);
        EXPECT_EQ(gyro->Durability(), 100);
        EXPECT_EQ(game->Find("CompleteText").Require<ui::Text>().GetText(), shown);
        UIManager::Instance().Close(ResPath::GENERATE_UI_RES, UIViewName::UI_COMPLETE_GYRO_VIEW);
    }
}

TEST_F(BenchTest, ARestartAtAnyMomentLeavesOneBlock) {
    OpenBench();
    GenerateManager& bench = GenerateManager::Instance();
    // While parts change places, before the blocks exist, and while the first one moves in.
    bench.Confirm();
    for (const float seconds : {0.2f, 1.0f, 1.7f}) {
        game->Wait(seconds);
        bench.OnRelease();
        bench.OnInit();
    }
    // Lets whatever the restarts left running come to its end; a leftover step would bring in a
    // second block by then.
    game->Wait(4);
    std::vector<std::string> shown;
    World::Get().ForEachActive([&](SceneObject& object) {
        if (object.Get<GenerateGyro>()) shown.push_back(object.Name());
    });
    // The first block and its design are all that may be active. A block left by an earlier
    // restart would add a name to the list.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("gyro_com_1", "gyro_com_pre(Clone)"));
}

TEST_F(BenchTest, EveryMaterialCanBeCarved) {
    for (const int skin : {4, 7, 30}) player.AddSkin(skin);
    for (const int skin : {1, 4, 7, 30}) {
        // Quits before each material, as the last pass ended with the pointer still down in the
        // middle of a cut.
        Quit();
        OpenSelection();
        Carver::PickDefaults(*game);
        PickSkin(1, skin);
        StartCarving();
        Carver::CarvePart(*game, 0.3f);
        Carver::MoveTip(*game, 0.55f, 0.27f);
        // Moves down while clear of the block, so the new cut starts below the groove that is
        // already there.
        Carver::MoveTip(*game, 0.55f, 0.1f);
        game->Press({300, 1200});
        // The pointer is not released, so that the sound and the picture are taken while material
        // is coming off.
        for (int step = 1; step <= 20; ++step) game->MoveTo({300 + 12 * step, 1200});
        EXPECT_TRUE(CutSounds());
        Picture(fmt::format("Carving_{}",
                            StaticDataRoot::Instance().GetGyroSkinData().GetInfoById(skin)->MatTypeString));
    }
}

}  // namespace
}  // namespace spinwright
