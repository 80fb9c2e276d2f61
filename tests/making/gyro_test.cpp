/*
 * Checks how tops are trimmed, scored and built from profiles, which hold 51 ring radii from the
 * bottom up. The plain tests feed hand-made profiles to the trimming, cutting and penalty
 * functions without starting a game. Those on the fixture start one with saved tops, because they
 * read the design tables or create scene objects. The trims found in a profile carry through to
 * the built top, where they decide how its parts stack. The functions that drop rings edit their
 * argument, so the tests compare it with what was recorded before the call.
 */
#include <opencv2/core.hpp>

#include "data/stores/user_data_root.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "framework/shell/game_data.h"
#include "framework/shell/scene_base.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_effect.h"
#include "making/gyro/gyro_res_manager.h"
#include "making/gyro/gyro_utility.h"
#include "making/gyro/silhouette.h"
#include "making/making_test.h"
#include "making/widgets/prop_display.h"

namespace spinwright {
namespace {

using namespace Utility::GyroUtility;

// 51 rings: these radii from the bottom, and then `rest`.
PartProfile Rings(const std::vector<float>& lowest, float rest, float band = 0.01f) {
    // `band` is the height between two rings, so the default spans 0 to 0.5. A short list is
    // filled up with `rest`.
    PartProfile profile;
    for (std::size_t ring = 0; ring <= 50; ++ring)
        profile.Set(band * ring, ring < lowest.size() ? lowest[ring] : rest);
    return profile;
}

PartProfile Design(int id) {
    // Follows the lookup without a check, so the id must be in the table.
    return PartProfile::Parse(StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(id)->ComJson);
}

// The player is saved before the game starts, so that its data is there to load. The third top
// takes ID 4, which leaves 3 free for the check of the next index.
class GyroTest : public MakingTest {
protected:
    void SetUp() override {
        player.AddGyro(0.5f);
        player.AddGyro();
        player.AddGyro().ID = 4;
        player.Install(options.game.device.data_dir);
        Start(kEmptyScene);
    }

    static auto Owned(int id) { return UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(id); }
    static GenerateManager& Factory() { return GenerateManager::Instance(); }
};

// `down` is measured from the bottom and `up` from the top. Empty rings 0, 1 and 2 give a down
// trim of 0.02, the height of ring 2. With rings 0 to 48 solid, 49 and 50 are empty, so the up
// trim is 0.5 - 0.49 = 0.01. A profile with no empty ring, or with no solid at all, gives 0 for
// both.
TEST(Trims, EndAtTheLastEmptyRingBeforeTheSolid) {
    const struct {
        PartProfile profile;
        float down, up;
    } cases[] = {
        {Rings({}, 0.5f), 0, 0},
        {Rings({}, 0), 0, 0},
        {Rings({0, 0, 0}, 0.2f), 0.02f, 0},
        {Rings({0.3f, 0}, 0.2f), 0.01f, 0},
        {Rings(std::vector(49, 0.2f), 0), 0, 0.01f},
    };
    for (const auto& [profile, down, up] : cases) {
        EXPECT_NEAR(GetHeightDiff(profile, HEIGHT_DIFF_TYPE::down), down, 1e-6) << profile.ToJson();
        EXPECT_NEAR(GetHeightDiff(profile, HEIGHT_DIFF_TYPE::up), up, 1e-6) << profile.ToJson();
    }
}

TEST(Trims, LeaveOutALoneRingCutFreeAtAnEndWhichThenFallsAway) {
    // Rings 0 to 48 are solid and 49 is a gap; `rest` then puts a lone ring at 50.
    std::vector<float> lone_top(49, 0.2f), lone_ends(50, 0);
    lone_top.push_back(0);
    lone_ends.front() = 0.3f;
    const struct {
        PartProfile profile;
        std::vector<int> falling;
    } cases[] = {
        {Rings({0.3f, 0}, 0.2f), {0}},
        {Rings({0.3f, 0, 0, 0}, 0.2f), {0}},
        {Rings(lone_top, 0.3f), {50}},
        {Rings({0.3f, 0.3f, 0}, 0.2f), {}},
        {Rings({}, 0.5f), {}},
        {Rings({0.3f}, 0), {}},
        // Two lone rings, and nothing between them: one has to stay.
        {Rings(lone_ends, 0.3f), {}},
    };
    for (auto [profile, falling] : cases) {
        const PartProfile before = profile;
        EXPECT_EQ(DropCutAway(profile), !falling.empty()) << before.ToJson();
        for (int ring = 0; ring <= 50; ++ring) {
            const bool fell = std::ranges::find(falling, ring) != falling.end();
            EXPECT_EQ(profile.rings[ring].radius, fell ? 0 : before.rings[ring].radius) << before.ToJson();
        }
        // The trims already pass over a lone end ring: radii 0.3, 0, 0.2 and so on give a down
        // trim of 0.01 both with ring 0 and without it. Dropping the ring therefore must not shift
        // the part in its stack.
        for (const auto end : {HEIGHT_DIFF_TYPE::down, HEIGHT_DIFF_TYPE::up})
            EXPECT_EQ(GetHeightDiff(profile, end), GetHeightDiff(before, end)) << before.ToJson();
    }
}

// A waist whose design fills rings 10 to 30 of its block.
TEST(CutFree, APieceFallsOnlyWhereTheDesignHasNoSolidAtAll) {
    std::vector<float> waist(10, 0.0f);
    waist.resize(31, 0.3f);
    const PartProfile design = Rings(waist, 0);
    const auto range = [](int from, int to) {
        std::vector<int> rings;
        for (int ring = from; ring <= to; ++ring) rings.push_back(ring);
        return rings;
    };
    // The blank, cut through the axis at those rings.
    const auto cut = [](const std::vector<int>& through) {
        PartProfile carved = Rings({}, 0.4f);
        for (const int ring : through) carved.rings[ring].radius = 0;
        return carved;
    };
    // A cut at ring 8 leaves the pieces 0 to 7 and 9 to 50. Only the second meets the design's
    // rings 10 to 30, so the first falls. After a cut at 11 the lower piece still holds ring 10
    // and stays. With 8 to 35 cut away, the pieces 0 to 7 and 36 to 50 both miss the design, and
    // then neither falls.
    const struct {
        PartProfile carved;
        std::vector<int> falling;
    } cases[] = {
        // Under the foot; above the top, where a second cut leaves a disc.
        {cut({8}), range(0, 7)},
        {cut({35, 42}), range(36, 50)},
        {cut({8, 35, 42}),
         [&] {
             auto rings = range(0, 7);
             std::ranges::copy(range(36, 50), std::back_inserter(rings));
             return rings;
         }()},
        // A piece that reaches the design's solid by one ring stays, also one cut out of it.
        {cut({11}), {}},
        {cut({29}), {}},
        {cut({20}), {}},
        {Rings({}, 0.5f), {}},
        // Nothing of the part meets the design any more: nothing is guessed.
        {cut(range(8, 35)), {}},
    };
    for (auto [carved, falling] : cases) {
        const PartProfile before = carved;
        EXPECT_EQ(DropCutFree(carved, design), !falling.empty()) << before.ToJson();
        for (int ring = 0; ring <= 50; ++ring) {
            // A falling range may include a cut ring, such as 42, which is 0 before and after.
            const bool fell = std::ranges::find(falling, ring) != falling.end();
            EXPECT_EQ(carved.rings[ring].radius, fell ? 0 : before.rings[ring].radius) << before.ToJson();
        }
    }
}

// Carved to the design, a part keeps every ring, also cut through the axis wherever the design is empty,
// and so scores as it always did.
TEST_F(GyroTest, EveryDesignCarvedToItsOutlineKeepsItsSolid) {
    std::vector<int> ids;
    // Usual designs count from 1 and limited ones from 3001. Both runs must be without gaps, since
    // Design() needs a row for every id.
    for (int id = 1; id <= GameData::UsualDesignCount; ++id) ids.push_back(id);
    for (int id = 3001; id <= 3000 + GameData::LimitDesignCount; ++id) ids.push_back(id);
    for (const int id : ids) {
        const PartProfile design = Design(id);
        PartProfile carved;
        for (int ring = 0; ring <= 50; ++ring) carved.Set(0.01f * ring, design.RadiusAt(0.01f * ring));
        // Text and score are taken first because the call may edit `carved`. Exact equality then
        // shows that no ring moved, not even by rounding.
        const std::string text = carved.ToJson();
        const double score = Score(design, carved);
        EXPECT_FALSE(DropCutFree(carved, design)) << id;
        EXPECT_EQ(carved.ToJson(), text) << id;
        EXPECT_EQ(Score(design, carved), score) << id;
    }
}

// 47 is 51 less four. That many rings at 0.001, or at 0.245, bring a score of 1 down to 0.02,
// while 46 leave it alone. The remaining rings stand at 0.1, which counts as neither cut away nor
// wide.
TEST(Penalty, NeedsAllButFourRingsCutAwayOrWide) {
    const auto score = [](int count, float radius) {
        UserGyroComInfo part;
        part.Score = 1;
        part.comJson = Rings(std::vector(count, radius), 0.1f).ToJson();
        CheckComQualified(part);
        return part.Score;
    };
    EXPECT_EQ(score(47, 0.001f), 0.02f);
    EXPECT_EQ(score(46, 0), 1);
    EXPECT_EQ(score(47, 0.245f), 0.02f);
    EXPECT_EQ(score(46, 0.5f), 1);
}

TEST_F(GyroTest, AMeshFacesOutwardsAndSurvivesTheTextOfItsProfile) {
    SceneObject& object = SceneObject::Create("Part");
    auto& renderer = object.Add<MeshRenderer>();
    auto& part = object.Add<GenerateGyro>();
    part.CreateGyroByJson(Rings({0.1f}, 0.3f, 0.04f).ToJson());

    const Mesh& mesh = *renderer.mesh;
    // The side has 51 rings of 21 vertices, which is 1071, and two caps of 22 bring it to 1115.
    // Between the rings lie 50 x 20 quads, or 2000 triangles, and the caps add 20 each. This is an
    // ASSERT because the lines below index by that layout.
    ASSERT_EQ(mesh.positions.size(), 1115u);
    EXPECT_EQ(mesh.triangles.size(), 2040u * 3);
    // The first vertex of a ring lies in the +z direction, so its z is the ring's radius.
    for (int ring = 1; ring <= 50; ++ring) EXPECT_FLOAT_EQ(mesh.positions[ring * 21].z, 0.3f) << ring;
    EXPECT_NEAR(mesh.normals[10 * 21].z, 1, 1e-4);
    // The 21st vertex closes the ring where the first one stands. Their normals must be equal, or
    // the shading would show a seam.
    EXPECT_EQ(mesh.normals[10 * 21], mesh.normals[10 * 21 + 20]);
    // The caps follow the 1071 side vertices, the one facing up first.
    EXPECT_NEAR(mesh.normals[1092].y, 1, 1e-4);
    EXPECT_NEAR(mesh.normals.back().y, -1, 1e-4);
    EXPECT_EQ(part.TrulyRadius(), 0.3f);
}

TEST_F(GyroTest, TheQuickScoreAgreesWithThePlainOne) {
    const PartProfile cut_through = Rings({0.4f, 0.4f, 0, 0, 0.1f}, 0.3f);
    for (const PartProfile& carved : {Rings({}, 0.5f), Rings({}, 0), cut_through, Design(34)}) {
        // A full block, an empty one, one cut through the axis and another design are each
        // compared with the result from the drawn pictures, so a shortcut that fails at an extreme
        // shows up.
        EXPECT_NEAR(Score(Design(1), carved), ssim(CreateTextureMat(Design(1)), CreateTextureMat(carved)),
                    1e-5);
    }
    // Exact on purpose: equal profiles must score 1 with no rounding loss, even two empty ones.
    EXPECT_EQ(Score(Design(34), Design(34)), 1);
    EXPECT_EQ(Score(Rings({}, 0), Rings({}, 0)), 1);
}

TEST_F(GyroTest, ASilhouetteHasItsBaseAtTheTop) {
    const auto picture = GyroResManager::GetDesginTexture(1);
    EXPECT_EQ(picture->GetPixel(1024 + 700, 511).a, 1);
    EXPECT_EQ(picture->GetPixel(1024 + 700, 100).a, 0);
    // Asking again for the same design returns the texture already made.
    EXPECT_EQ(GyroResManager::GetDesginTexture(1), picture);
}

TEST_F(GyroTest, EachSolidStartsWhereTheOneBelowEnds) {
    const auto gyro = Owned(1);
    gyro->ComInfo_3.comJson = Rings({0, 0, 0}, 0.2f).ToJson();
    gyro->ComInfo_2.comJson = Rings(std::vector(20, 0.4f), 0).ToJson();
    gyro->ComInfo_1.comJson = Rings({0, 0}, 0.1f).ToJson();
    const SceneObject& built = *Factory().GetBattleGyroByID(gyro);

    // ComInfo_3 is the bottom part, at index 2. Its down trim is 0.02, so it sits at -0.02 and its
    // solid ends at 0.48. The waist starts there and reaches up to its empty ring 20, 0.2 higher,
    // at 0.68. The top part has a down trim of 0.01, so it sits at 0.67 and its block of 0.5 ends
    // at 1.17. The capsule is centred at half of that and takes the widest radius, 0.4.
    EXPECT_NEAR(PartOf(built, 2).Position().y, -0.02f, 1e-6);
    EXPECT_NEAR(PartOf(built, 1).Position().y, 0.48f, 1e-6);
    EXPECT_NEAR(PartOf(built, 0).Position().y, 0.67f, 1e-6);
    EXPECT_NEAR(built.Require<CapsuleCollider>().center.y, 1.17f / 2, 1e-6);
    EXPECT_EQ(built.Require<CapsuleCollider>().radius, 0.4f);
    EXPECT_EQ(built.Name(), "Gyro_Player_1");
}

// A top kept before pieces fell, or by another player's game: its waist keeps a disc above its design.
TEST_F(GyroTest, AStoredTopShowsNoPieceCutFreeOfItsDesign) {
    const auto gyro = Owned(2);
    PartProfile waist = Design(2);
    // Left in place, this disc would make the solid end at ring 41, 0.41 up the block, and lift
    // the part above it.
    for (int ring = 35; ring <= 40; ++ring) waist.rings[ring].radius = 0.3f;
    gyro->ComInfo_2.comJson = waist.ToJson();
    for (SceneObject* built : {Factory().GetBattleGyroByID(gyro), Factory().GetGyroModel(gyro)}) {
        const auto& part = PartOf(*built, 1).Require<GenerateGyro>();
        EXPECT_EQ(part.GenerateInfo, Design(2));
        EXPECT_NEAR(part.TrulyHeight, 0.25f, 1e-6);
        EXPECT_NEAR(PartOf(*built, 0).Position().y - PartOf(*built, 1).Position().y, 0.25f, 1e-6);
    }
}

TEST_F(GyroTest, ABrokenRecordBuildsNothing) {
    const std::function<void(UserGyroComInfo&)> faults[] = {
        [](auto& part) { part.comJson = ""; },
        [](auto& part) { part.comJson = R"({"keys":[],"values":[]})"; },
        [](auto& part) { part.SkinBaseInfo = nullptr; },
    };
    for (const auto& spoil : faults) {
        // Spoils a copy, so that a fault reaches neither the owned record nor the next round.
        const auto gyro = std::make_shared<UserGyroInfo>(*Owned(1));
        spoil(gyro->ComInfo_2);
        EXPECT_EQ(Factory().GetBattleGyroByID(gyro), nullptr);
        EXPECT_EQ(Factory().GetGyroModel(gyro), nullptr);
    }
    // Three faults, each tried with both builders, make six messages.
    EXPECT_EQ(game->Logged("Cannot build gyro 1: part 2"), 6);
    // A refused build must not leave a half-made top in the scene.
    EXPECT_EQ(World::Get().FindComponent<GyroUnit>(), nullptr);
}

TEST_F(GyroTest, ADisplayGyroIsKeptUntilItsGyroIsRemoved) {
    const Ref<SceneObject> shown = Factory().GetDisplayGyro(2);
    // Recycling leaves a display top alone: the next request gives the same object, still active.
    Factory().RecycleGyro(shown.Get());
    EXPECT_EQ(Factory().GetDisplayGyro(2), shown.Get());
    EXPECT_TRUE(shown->IsActive());
    // IDs 1, 2 and 4 are taken, so the lowest free one is 3. Once top 2 is removed it is 2.
    EXPECT_EQ(Factory().GetNextGyroIndex(), 3);

    Factory().RemoveUserGyro(Owned(2));
    EXPECT_EQ(Factory().GetDisplayGyro(2), nullptr);
    EXPECT_EQ(Factory().GetNextGyroIndex(), 2);
    // A frame passes before the Ref is tested, since a destroyed object may leave the world only
    // then.
    game->Frames();
    EXPECT_FALSE(shown);
}

TEST_F(GyroTest, AGyroFolderAndEveryEnemyCanBeBuilt) {
    const std::string dir = folder / "gyro0";
    for (int part = 0; part < 3; ++part) {
        // Asked before each save, with none, one and two parts in the folder: nothing is built
        // until all three are there.
        EXPECT_EQ(BulidGyro(dir), nullptr);
        Save2Json(fmt::format("{}/gyro_com{}.json", dir, part), Design(part + 1));
    }
    EXPECT_EQ(PartOf(*BulidGyro(dir), 1).Require<GenerateGyro>().GenerateInfo, Design(2));
    for (int id = 1; id <= 56; ++id)
        EXPECT_GT(Factory().GetEnemyByID(id)->Require<GyroController>().Attack(), 0);
}

TEST_F(GyroTest, EverySuitStandsAsATopOfAboutOneSize) {
    const ui::Builder canvas = ui::AddCanvas(SceneObject::Create("Suits"));
    canvas.Box("Back", ui::Fill{}, ui::ShapeStyle::Flat(theme::kPanel));
    const ui::Builder grid = canvas.Grid("Grid", ui::Inset(12), {.columns = 4, .cell_height = 204});
    for (int suit = 0; suit < 21; ++suit) {
        // A suit is three designs in a row. Suits 0 to 18 start at 1, 4 and so on up to 55, and
        // suits 19 and 20 at 3001 and 3004.
        const int up_design = suit < 19 ? 1 + 3 * suit : 3001 + 3 * (suit - 19);
        const auto gyro = std::make_shared<UserGyroInfo>(player.AddGyro(1, up_design));
        // `skin` grows by 10 with each part, so a top wears three different skins out of 1 to 31.
        // Suit 0 gets 11, 21 and 31; suit 1 gets 12, 22 and 1.
        for (int skin = suit; auto* part : gyro->Parts()) {
            part->SkinBaseInfo = std::make_shared<UserGyroSkinInfo>(1 + (skin += 10) % 31);
        }
        const auto& body = *ShowGyroModel(grid.ModelSlot("Suit", ui::Center), gyro)->GetInTree<GyroUnit>();
        // The margins allow a height of 0.8 to 1.4 and a radius of 0.34 to 0.5.
        EXPECT_NEAR(body.TrulyHeight(), 1.1f, 0.3f) << up_design;
        EXPECT_NEAR(body.TrulyRadius(), 0.42f, 0.08f) << up_design;
    }
    game->Frames(2);
    Picture("Suits");
}

TEST_F(GyroTest, AnEnemyTrailsInItsOwnColourAndAGradeModelIsNewEachTime) {
    const auto& effect = Factory().GetBattleGyroByID(1)->Require<GyroEffect>();
    EXPECT_TRUE(effect.TuoweiGo->IsActive());
    EXPECT_EQ(effect.MopRenderer->material, effect.MopEffect[0]);
    // The type picks the trail's material, index 1 for Enemy, while Null switches the trail off.
    effect.SetMopEffect(AllEnum::GyroType::Enemy);
    EXPECT_EQ(effect.MopRenderer->material, effect.MopEffect[1]);
    EXPECT_NE(effect.MopEffect[0], effect.MopEffect[1]);
    effect.SetMopEffect(AllEnum::GyroType::Null);
    EXPECT_FALSE(effect.TuoweiGo->IsActive());

    using AllEnum::RarityType;
    SceneObject* first = GyroResManager::Instance().GetSkinGradeModel(RarityType::Grade_S);
    SceneObject* second = GyroResManager::Instance().GetSkinGradeModel(RarityType::Grade_S);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Require<PrefabInfo>().rarityType, RarityType::Grade_S);
    EXPECT_EQ(GyroResManager::Instance().GetSkinGradeModel(RarityType::Null), nullptr);
    // The request for Null leaves a fault whose path stops at the folder. It has to be the only
    // one, so the two requests for Grade_S must have found their model.
    EXPECT_THAT(game->TakeFaults(),
                testing::ElementsAre("Missing resource: Prefabs/Scene/CollectScene/GyroSkinModel/"));
}

TEST_F(GyroTest, SpinAndTiltFollowTheAttributes) {
    auto& gyro = Factory().GetBattleGyroByID(1)->Require<GyroController>();
    EXPECT_EQ(gyro.GetBaseAttribute(), Owned(1)->GetTruthAttribute());

    gyro.OnReset(GyroAttribute(60));
    EXPECT_FLOAT_EQ(gyro.CurRotateSpeed(), 540);
    gyro.Buff->Quality = 10;
    gyro.SetSlope(81);
    game->Frames();
    // One frame is 1/30 of a second. The bracket comes to 186 - 79 = 107 per second, which takes
    // the speed from 540 to about 543.57. In the same frame the acceleration falls from 110 to
    // about 109.53 and the slope rises by 0.63 / 30 = 0.021. The velocity is 0.015 times the new
    // speed, about 8.15.
    EXPECT_NEAR(gyro.CurRotateSpeed(), 540 + (110 + 70 + 6 - (35 - 6 + 50)) / 30.0f, 1e-3);
    EXPECT_NEAR(gyro.RotateAcceleration(), 110 - 14 / 30.0f, 1e-3);
    EXPECT_NEAR(gyro.Slope(), 81 + 0.9f * 0.7f / 30, 1e-4);
    EXPECT_NEAR(gyro.Velocity(), gyro.CurRotateSpeed() * 0.015f, 1e-4);

    // With no speed it can only lean, and no further than the threshold unless it is forced.
    gyro.OnReset(GyroAttribute(0));
    game->Wait(40);
    EXPECT_EQ(gyro.CurRotateSpeed(), 0);
    // Leaning lowers the slope, and 40 seconds are enough to reach the stop at 70. Once forced, a
    // value of 10 gets past that stop.
    EXPECT_EQ(gyro.Slope(), 70);
    gyro.SetForceSlope(true);
    gyro.SetSlope(10);
    EXPECT_EQ(gyro.Slope(), 10);
}

TEST_F(GyroTest, AGyroSparksAndMeltsOnceWithoutHarmingOthers) {
    SceneObject &dying = *Factory().GetBattleGyroByID(1), &other = *Factory().GetBattleGyroByID(2);
    game->Frames();
    CameraManager::Instance().AddCameraToStackList(
        AddSceneCamera(SceneObject::Create("Stage"), "Camera", {0, 4, -6}, {0, 0.5f, 0}, 40));
    other.SetPosition({0.8f, 0, 1});
    auto& effect = dying.Require<GyroEffect>();
    effect.PlayCollisionAudio();
    effect.PlayCollisionEffect(other);
    // No frame passes between the call and this check, so the sparks must be emitted at once.
    EXPECT_GT(game->Find("Sparks").Require<ParticleEmitter>().ParticleCount(), 0);

    effect.PlayDeathEffect();
    // The repeated call must add nothing: the count below expects one death effect among the
    // children, not two.
    effect.PlayDeathEffect();
    game->Wait(0.15f);
    Picture("Collision");
    game->Wait(0.6f);
    Picture("Melt");
    game->Wait(2);
    EXPECT_EQ(std::ranges::count(dying.Children(), "death(Clone)", &SceneObject::Name), 1);
    // After 2.75 seconds in all, the melt has reached its end at 1. The other top still reads 0,
    // which holds only if the two do not share a part's material.
    EXPECT_EQ(PartOf(dying, 0).Require<MeshRenderer>().material->GetFloat("u_melt"), 1);
    EXPECT_EQ(PartOf(other, 0).Require<MeshRenderer>().material->GetFloat("u_melt"), 0);
}

}  // namespace
}  // namespace spinwright
