/*
 * Checks the static tables, the stores of the player's records and the JSON text that both are
 * read from. A test that needs a certain player builds a SavedPlayer and installs it before Start,
 * since the stores read their files from the data directory. Rows come from StaticDataRoot and
 * records from Stores(), whose lists are read when GetInfos first asks for them. A second Start
 * within a test follows SaveAllData, so what is then seen has passed through the files. The plain
 * TEST cases at the end convert values without a running game.
 */
#include "data/data_test.h"
#include "data/records/part_profile.h"
#include "data/tables/static_data_root.h"
#include "framework/shell/game_data.h"

namespace spinwright {
namespace {

using RecordsTest = DataTest;

// The usual ids run from 1 and the limited ones follow from LimitOrginID + 1. Ids(2, 2) gives 1,
// 2, LimitOrginID + 1 and LimitOrginID + 2.
std::vector<int> Ids(int usual, int limited = 0) {
    std::vector<int> ids;
    for (int i = 1; i <= usual + limited; ++i)
        ids.push_back(i <= usual ? i : GameData::LimitOrginID + i - usual);
    return ids;
}

// Compares the mean of the six attributes with the one expected for the rarity. Rarity 3 expects
// 11.5, so totals from 66 to 72 pass. A rarity outside 1 to 4 makes at() throw, which fails the
// test.
void ExpectStrengthOfItsRarity(const PropInfoBase& row, const GyroAttribute& attribute) {
    constexpr std::array kMeans = {9.0f, 10.0f, 11.5f, 12.5f};
    EXPECT_NEAR(attribute.GetTotals() / 6, kMeans.at(row.RarityInt - 1), 0.5f) << row.Name;
    EXPECT_LE(std::max(attribute.Speed, attribute.Refinement), 13) << row.Name;
    EXPECT_FALSE(row.Name.empty() || row.Introduce.empty()) << row.ID;
}

TEST_F(RecordsTest, TheTablesAreCompleteAndConsistent) {
    Start();
    StaticDataRoot& tables = StaticDataRoot::Instance();
    // The counter follows the position in the list and not the id, so the cycle of the three part
    // types runs on unbroken from the usual ids into the limited ones. The fifth design has part 4
    // and must be of type 4 % 3 + 1 = 2.
    for (int part = 0; const int id : Ids(GameData::UsualDesignCount, GameData::LimitDesignCount)) {
        const auto design = tables.GetGyroDesginData().GetInfoById(id);
        // A missing row ends the test here, because the lines below dereference it.
        ASSERT_TRUE(design && design->ID == id) << id;
        EXPECT_EQ(static_cast<int>(design->DesignType()), part++ % 3 + 1) << id;
        ExpectStrengthOfItsRarity(*design, design->attribute);
        const auto rings = PartProfile::Parse(design->ComJson).rings;
        EXPECT_EQ(rings.size(), 51u) << id;
        // A ring with a radius between the two bounds counts for both checks.
        EXPECT_GE(std::ranges::count_if(rings, [](auto ring) { return ring.radius < 0.245f; }), 5) << id;
        EXPECT_GE(std::ranges::count_if(rings, [](auto ring) { return ring.radius > 0.001f; }), 5) << id;
    }
    for (const int id : Ids(GameData::UsualSkinCount, GameData::LimitSkinCount)) {
        const auto skin = tables.GetGyroSkinData().GetInfoById(id);
        ASSERT_TRUE(skin && skin->ID == id) << id;
        EXPECT_NO_THROW(skin->MatType()) << id;
        ExpectStrengthOfItsRarity(*skin, skin->attribute);
    }
    for (const int id : Ids(15)) {
        const auto task = tables.GetTaskData().GetInfosById(id);
        ASSERT_TRUE(task) << id;
        // PropID means nothing without the type, which tells the table to look in. Whatever is not
        // a skin is looked up among the designs.
        EXPECT_TRUE(task->type == AllEnum::PropType::Skin ? tables.GetGyroSkinData().HasRow(task->PropID)
                                                          : tables.GetGyroDesginData().HasRow(task->PropID))
            << id;
    }
    for (const int id : Ids(3)) {
        EXPECT_TRUE(tables.GetCutData().GetInfosById(id) && tables.GetGlueBaseData().GetInfoById(id)) << id;
    }
    for (const auto& [id, box] : tables.GetTreasureBoxData().GetAllInfos()) {
        ASSERT_TRUE(box) << id;
        EXPECT_EQ(static_cast<int>(box->BoxType()), id);
    }
    for (const auto& [grade, rank] : tables.GetRankBaseData().GetAllInfos()) {
        ASSERT_TRUE(rank) << grade;
        // A rank's Score is the lowest score of its grade. For grade 3, Score gives 3 and one
        // point less gives 2, while for grade 1 one point less still gives 1.
        EXPECT_EQ(CommonTool::GetGradeByScore(rank->Score), grade);
        EXPECT_EQ(CommonTool::GetGradeByScore(rank->Score - 1), std::max(grade - 1, 1));
    }
    server::PlayerDatabase server = ServerOf(DataDir());
    for (const int id : Ids(GameData::EnemyGyroCount)) {
        // The practice players' names have two digits, so id 7 is read from practice07.
        const auto partner =
            platform::FromJson<UserGyroInfo>(server.Get(fmt::format("practice{:02}", id), "GyroMain"));
        ASSERT_TRUE(partner->IsSound()) << id;
        // A difference of 6 in the total allows one point for each of the six attributes on
        // average.
        EXPECT_NEAR(partner->GetTruthAttribute().GetTotals(),
                    tables.GetGyroData().GetInfoById(id)->attribute.GetTotals(), 6)
            << id;
    }
}

TEST_F(RecordsTest, MostFirstOpponentsAreWeakerThanAFirstGyroAndNoneIsFarStronger) {
    Start();
    // This player is never installed. The total is taken within the one statement because the gyro
    // belongs to the temporary SavedPlayer.
    const float own = SavedPlayer().AddGyro(0.8f).GetTruthAttribute().GetTotals();
    server::PlayerDatabase server = ServerOf(DataDir());
    const auto opponents = server.Opponents("newcomer");
    EXPECT_GE(opponents.size(), 6u);
    std::size_t weaker = 0;
    for (const std::string& uid : opponents) {
        const float theirs =
            platform::FromJson<UserGyroInfo>(server.Get(uid, "GyroMain"))->GetTruthAttribute().GetTotals();
        weaker += theirs <= own;
        EXPECT_LT(theirs, 1.15f * own) << uid;
    }
    // At least two thirds must be no stronger, written without a division that would round. Of 9
    // opponents 6 suffice, as 3 * 6 = 2 * 9. Equal strength counts as weaker.
    EXPECT_GE(3 * weaker, 2 * opponents.size());
}

TEST_F(RecordsTest, RowsAndTheirAbsenceAreCachedUntilTheRelease) {
    Start();
    GlueBaseData& glues = StaticDataRoot::Instance().GetGlueBaseData();
    const auto row = glues.GetInfoById(2);
    EXPECT_EQ(row->type, AllEnum::PropType::Glue);
    EXPECT_EQ(glues.GetInfoById(2), row);
    // The first call gives null, so the second one runs too. The single parse failure in the log
    // then shows that the absence was cached as well.
    EXPECT_FALSE(glues.GetInfoById(9) || glues.GetInfoById(9));
    EXPECT_EQ(game->Logged("[Json反序列化失败]"), 1);
    EXPECT_EQ(game->Logged("从缓存中读取:GyroSkinInfo_9 材质信息"), 1);

    GyroSkinBaseData& skins = StaticDataRoot::Instance().GetGyroSkinData();
    // Asking for a limited skin loads it, and from then on GetAllInfos lists it beside the usual
    // ones.
    skins.GetInfoById(GameData::LimitOrginID + 1);
    EXPECT_EQ(skins.GetAllInfos().size(), GameData::UsualSkinCount + 1u) << "with the limited skin asked for";
    StaticDataRoot::Instance().ReleaseAll();
    // The old row is still held by this test, so a newly read one cannot take its address, and the
    // inequality proves a new read.
    EXPECT_NE(glues.GetInfoById(2), row);
    EXPECT_EQ(skins.GetAllInfos().size(), GameData::UsualSkinCount + 0u);
}

TEST_F(RecordsTest, AGyroIsLookedUpOnlyInAReadListByItsIdAndKind) {
    SavedPlayer player;
    player.AddGyro();
    player.Install(DataDir());
    Start();
    UserGyroData& gyros = Stores().GetUserGyroData();
    // GetInfoById does not read the file by itself. It finds nothing until GetInfos has loaded the
    // list.
    EXPECT_FALSE(gyros.GetInfoById(1)) << "the list has not been read yet";
    ASSERT_EQ(gyros.GetInfos()->InfosList.size(), 1u);
    EXPECT_TRUE(gyros.GetInfoById(1));
    EXPECT_FALSE(gyros.GetInfoById(1, AllEnum::GyroType::Enemy) || gyros.GetInfoById(UserInfo::kNoGyro));

    // A copy has the same id as the gyro in the list, so it is refused with a message and the list
    // keeps its size.
    EXPECT_FALSE(gyros.AddToList(std::make_shared<UserGyroInfo>(*gyros.GetInfoById(1))));
    game->Until("陀螺ID重复");
    EXPECT_EQ(gyros.GetInfos()->InfosList.size(), 1u);
}

TEST_F(RecordsTest, ListsStaySortedCountedAndBounded) {
    Start();
    UserGyroSkinData& skins = Stores().GetUserGyroSkinData();
    const auto skin = [](int id) { return std::make_shared<UserGyroSkinInfo>(id); };
    UserDataManager::Instance();
    EXPECT_FALSE(skins.AddToList(skin(1), 1));
    // Skin 4 comes twice and is counted up to 2 in one entry, and the entries are sorted by id
    // whatever the order of adding.
    for (const int id : {9, 4, 6, 4}) skins.AddToList(skin(id), 1);
    // Skin 1 has the count -1, which neither adding nor removing changes. Skin 6 goes from 1 to 0
    // and leaves the list.
    for (const int id : {1, 6}) skins.RemoveToList(skins.GetInfoById(id));
    EXPECT_EQ(platform::ToJson(*skins.GetInfos()),
              R"({"InfosList":[{"ID":1,"Count":-1},{"ID":4,"Count":2},{"ID":9,"Count":1}]})");
    EXPECT_FALSE(Stores().GetUserGyroDesignData().AddToList(std::make_shared<UserGyroDesignInfo>(2)));

    // One record more than the list holds. The 51st pushes out the oldest, so the front is the one
    // with score 2.
    for (int score = 1; score <= 51; ++score) {
        const auto record = std::make_shared<UserBattleRecordInfo>();
        record->Score = score;
        Stores().GetUserBattleData().AddToList(record);
    }
    EXPECT_EQ(Stores().GetUserBattleData().GetInfos()->InfosList.front()->Score, 2);
}

TEST_F(RecordsTest, AnOfferKeepsItsKindOfRowInTheFile) {
    Start();
    const auto offer = std::make_shared<UserShopInfo>();
    offer->propInfoBase = StaticDataRoot::Instance().GetGlueBaseData().GetInfoById(3);
    Stores().GetUserShopData().GetInfos()->InfosList.push_back(offer);
    Stores().SaveAllData();
    // Saving writes no file for a store that was not read, so it cannot put an empty profile in
    // place of a real one.
    EXPECT_FALSE(std::filesystem::exists(Stores().GetUserData().GetFilePath())) << "it was never read";
    Start();
    // The offer holds its row by a pointer to the base type. The cast succeeds only if the file
    // also told which kind of row to build.
    EXPECT_TRUE(std::dynamic_pointer_cast<GlueBaseInfo>(
        Stores().GetUserShopData().GetInfos()->InfosList.at(0)->propInfoBase));
}

// What the tables lack, doubles and nulls stay out, numbers come into range and copies of rows follow
// the tables; what is sound comes through as it was.
TEST_F(RecordsTest, RecordsFromFilesAreMendedAsTheyAreRead) {
    SavedPlayer player;
    player.profile.SetCurGold(-40);
    player.AddSkin(5, 2);
    // The second 5 is a double and 999 is not in the table. The double is dropped, not added to
    // the count, so skin 5 must come back with 2 and not 3.
    for (const int id : {5, 999}) player.skins.InfosList.push_back(std::make_shared<UserGyroSkinInfo>(id));
    player.skins.InfosList.push_back(nullptr);
    player.AddGlue(1, 2);
    player.glue.InfosList.front()->FixValue = 1'000'000;
    player.AddGlue(2, 0);
    player.AddGyro();
    // A gyro with a completeness that is not a number is left out as a whole, so one gyro of the
    // two remains.
    player.AddGyro().Complete = std::numeric_limits<float>::quiet_NaN();
    player.AddBox(1, 0).TotalLockTime = 1e30f;
    player.AddBox(2, 0).LockTime = -5;
    player.Install(DataDir());
    Start();
    // The price is changed in a copy, which leaves the table's own row as it was.
    const auto design =
        std::make_shared<GyroDesignBaseInfo>(*StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(30));
    design->GoldPrice = -900;
    const auto offer = std::make_shared<UserShopInfo>();
    offer->propInfoBase = design;
    // The second offer has no row and must be gone after reading.
    Stores().GetUserShopData().GetInfos()->InfosList = {offer, std::make_shared<UserShopInfo>()};
    // The file keeps a box's row, which could say anything. This spoils the table's row of this run.
    Stores().GetUserTreasureBoxData().GetInfos()->InfosList.at(0)->BaseInfo()->Golds.clear();
    Stores().SaveAllData();

    Start();
    StaticDataRoot& tables = StaticDataRoot::Instance();
    EXPECT_EQ(platform::ToJson(*Stores().GetUserGyroSkinData().GetInfos()),
              R"({"InfosList":[{"ID":1,"Count":-1},{"ID":5,"Count":2}]})");
    const auto& glue = Stores().GetUserGlueData().GetInfos()->InfosList;
    ASSERT_EQ(glue.size(), 1u);
    EXPECT_EQ(glue[0]->Count, 2);
    EXPECT_EQ(glue[0]->FixValue, tables.GetGlueBaseData().GetInfoById(1)->FixValue);
    EXPECT_EQ(Stores().GetUserGyroData().GetInfos()->InfosList.size(), 1u);
    EXPECT_EQ(Stores().GetUserData().GetInfo()->CurGold(), 0);
    const auto& boxes = Stores().GetUserTreasureBoxData().GetInfos()->InfosList;
    ASSERT_EQ(boxes.size(), 2u);
    // A lock time that is too long comes down to the one in the table, and a negative one comes up
    // to 0.
    EXPECT_EQ(boxes[0]->TotalLockTime, tables.GetTreasureBoxData().GetInfoById(1)->LockTime);
    EXPECT_EQ(boxes[1]->LockTime, 0);
    EXPECT_EQ(boxes[0]->BaseInfo()->Golds.size(), 2u);
    const auto& offers = Stores().GetUserShopData().GetInfos()->InfosList;
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<GyroDesignBaseInfo>(offers[0]->propInfoBase)->GoldPrice,
              tables.GetGyroDesginData().GetInfoById(30)->GoldPrice);
}

TEST(Records, TheProfileTravelsWithPlainGoldAndNoMask) {
    UserInfo profile;
    profile.SetCurGold(500);
    const platform::Json json = platform::ToJsonNode(profile);
    // The exact count notices a field that is added to the profile's JSON or lost from it.
    EXPECT_EQ(json.Keys().size(), 36u);
    EXPECT_EQ(json["Gold"].AsInt(), 500);
}

TEST_F(RecordsTest, AGyroTravelsWithoutItsCaches) {
    Start();
    SavedPlayer player;
    UserGyroInfo& gyro = player.AddGyro();
    // This call and the next fill the caches first. With empty caches the key lists below would
    // prove less.
    gyro.GetTruthAttribute();
    gyro.ComInfo_1.SkinBaseInfo->BaseInfo();
    const platform::Json json = platform::ToJsonNode(gyro);
    EXPECT_THAT(json.Keys(),
                testing::UnorderedElementsAre("ID", "type", "Name", "Introduce", "ComInfo_1", "ComInfo_2",
                                              "ComInfo_3", "durability", "Complete"));
    EXPECT_THAT(json["ComInfo_1"].Keys(),
                testing::UnorderedElementsAre("comJson", "SkinBaseInfo", "DesignBaseInfo", "Score"));
    EXPECT_THAT(json["ComInfo_1"]["SkinBaseInfo"].Keys(), testing::UnorderedElementsAre("ID", "Count"));
    EXPECT_THAT(json["ComInfo_1"]["DesignBaseInfo"].Keys(), testing::UnorderedElementsAre("ID", "Level"));
}

TEST(Records, ScalingRoundsHalvesToEven) {
    GyroAttribute values(10, 21, 3, 5, 0, 9);
    // The halves are 10.5, 1.5, 2.5 and 4.5, which become 10, 2, 2 and 4. Rounding halves up would
    // give 11, 2, 3 and 5.
    EXPECT_EQ(GyroAttribute::GetDiscountsAttribute(0.5f, values), GyroAttribute(5, 10, 2, 2, 0, 4));
}

TEST(Records, APartProfileSurvivesItsRoundedText) {
    PartProfile carved;
    for (int ring = 0; ring <= 50; ++ring) carved.Set(0.04f * static_cast<float>(ring), 0.3372f);
    // The score is set like a ring but kept apart from them, so 51 rings are read and not 52.
    carved.Set(PartProfile::kScoreKey, 0.9f);
    const PartProfile read = PartProfile::Parse(carved.ToJson());
    ASSERT_EQ(read.rings.size(), 51u);
    // The heights are computed again as floats and must still find their rings after the trip
    // through text.
    for (int ring = 0; ring <= 50; ++ring)
        EXPECT_EQ(read.RadiusAt(0.04f * static_cast<float>(ring)), 0.3372f);
    // There is no interpolation: 0.05 lies between the rings at 0.04 and 0.08 and gives 0.
    EXPECT_EQ(read.RadiusAt(0.05f), 0);
}

}  // namespace
}  // namespace spinwright
