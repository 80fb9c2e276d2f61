/*
 * Builds a player's records in memory and writes them out as the game's own files and as the local
 * server's entries. The Add methods fill the lists, partly from the game's resource tables, and
 * nothing reaches the disk until Install or InstallOnServer is called. Install includes
 * InstallOnServer, so both copies come from the same records. ExpectToBeHeld later compares the
 * running game with them.
 */
#include "support/saved_player.h"

#include <gtest/gtest.h>

#include "app/local_server.h"
#include "data/client/protocol.h"
#include "data/client/time_tool.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_gyro_info_server.h"
#include "framework/constants/assets_path.h"
#include "framework/constants/names.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/records/binary_records.h"

namespace spinwright {
namespace {

namespace Path = AssetsPath::ResPath;

// Joins the head and the id into the file's name: "GyroDesginInfo_" and 2 read
// GyroDesginInfo_2.json.
template <class Row>
std::shared_ptr<Row> ReadRow(const char* folder, const char* file_head, int id) {
    const auto file = platform::ResourceFolder() / folder / fmt::format("{}{}.json", file_head, id);
    return platform::FromJson<Row>(platform::ReadFile(file).value());
}

template <class T>
T& Insert(InfoList<T>& list, std::shared_ptr<T> entry) {
    // Keeps the list in order of ID, so the ID must be set before the entry comes here. An ID that
    // is already present gets a second entry behind the first: 2 put into 1, 2, 3 lands just
    // before the 3.
    const auto place = std::ranges::upper_bound(list.InfosList, entry->ID, {}, &T::ID);
    return **list.InfosList.insert(place, std::move(entry));
}

}  // namespace

// The uid serves as the device id too, so the profile and the server's standing name the same
// player. Designs 1 to 3 are the ones that AddGyro carves by default.
SavedPlayer::SavedPlayer(const std::string& uid) : standing{uid} {
    profile.SetDeviceID(uid);
    profile.NickName = "阿旋";
    profile.IsFirstLogin = profile.IsBeginnerGuidance = false;
    profile.CanOpenBoxAmount = 10;
    AddSkin(UserGyroSkinInfo::kDefaultId, UserGyroSkinInfo::kUnlimited);
    for (const int id : {1, 2, 3}) AddDesign(id);
}

UserGyroInfo& SavedPlayer::AddGyro(float completion, int up_design, int skin) {
    auto gyro = std::make_shared<UserGyroInfo>();
    // Ids count up from 1 with the size of the list, so a test that removes a gyro and then adds
    // another can get an id twice.
    gyro->ID = static_cast<int>(gyros.InfosList.size()) + 1;
    gyro->Name = fmt::format("陀螺_{}", gyro->ID);
    gyro->Complete = completion;
    gyro->SetDurability(UserGyroInfo::kFullDurability);
    // Each part takes the next design: an up_design of 4 gives the first part 4 and the second 5.
    // The number moves on only where the design's info is made, so the row read before it belongs
    // to the same design. The skin and the designs are not added to the player's own lists.
    for (int design = up_design; UserGyroComInfo * part : gyro->Parts()) {
        part->comJson =
            ReadRow<GyroDesignBaseInfo>(Path::GYRO_DESGIN_DATA_JSON, "GyroDesginInfo_", design)->ComJson;
        part->DesignBaseInfo = std::make_shared<UserGyroDesignInfo>(design++);
        part->SkinBaseInfo = std::make_shared<UserGyroSkinInfo>(skin);
        part->Score = completion;
    }
    const std::array stands = {&profile.GyroMain, &profile.GyroVice_1, &profile.GyroVice_2};
    // Gyro 1 becomes GyroMain, 2 GyroVice_1 and 3 GyroVice_2. A fourth leaves the stands as they
    // are.
    if (gyro->ID <= std::ssize(stands)) *stands[gyro->ID - 1] = gyro->ID;
    // The list shares the object, so changes made through the returned reference show in what
    // Install writes.
    return Insert(gyros, gyro);
}

void SavedPlayer::AddSkin(int id, int count) {
    Insert(skins, std::make_shared<UserGyroSkinInfo>(id)).Count = count;
}

void SavedPlayer::AddDesign(int id) {
    Insert(designs, std::make_shared<UserGyroDesignInfo>(id));
}

void SavedPlayer::AddGlue(int id, int count) {
    // Rows in the glue folder are looked up under the head GyroSkinInfo_, so glue 2 comes from
    // GyroSkinInfo_2.json.
    const auto row = ReadRow<GlueBaseInfo>(Path::GLUE_DATA_JSON, "GyroSkinInfo_", id);
    Insert(glue, std::make_shared<UserGlueInfo>(*row)).Count = count;
}

// Gyros are compared by their number alone, glue by the count of each kind listed here.
void SavedPlayer::ExpectToBeHeld(int gold) const {
    EXPECT_EQ(LocalProfile().NickName, profile.NickName);
    EXPECT_EQ(LocalProfile().CurGold(), gold);
    EXPECT_EQ(UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList.size(),
              gyros.InfosList.size());
    UserGlueData& held_glue = UserDataRoot::Instance().GetUserGlueData();
    held_glue.GetInfos();
    for (const auto& kind : glue.InfosList) EXPECT_EQ(held_glue.GetInfoCount(kind->ID), kind->Count);
}

UserTreasureBoxInfo& SavedPlayer::AddBox(int id, double got_at) {
    // Boxes stay in the order in which they were added, and may repeat an id.
    UserTreasureBoxInfo& box = *boxes.InfosList.emplace_back(std::make_shared<UserTreasureBoxInfo>());
    box.ID = id;
    // The time left starts equal to the whole time, so no part of the wait has passed.
    box.TotalLockTime = box.LockTime =
        ReadRow<TreasureBoxBaseInfo>(Path::TREASURE_BOX_DATA_JSON, "TreasureBoxBaseInfo_", id)->LockTime;
    box.GetBoxDate = platform::Clock::ToLocal(got_at).Format(TimeTool::kDateFormat);
    return box;
}

void SavedPlayer::Install(const std::filesystem::path& data_dir) const {
    InstallOnServer(data_dir);
    const auto save = [&](const char* folder, const platform::Record& record) {
        // The record's type names its file, so records of different types can share a folder.
        platform::SaveFile(data_dir / "GameData/UserData" / folder / (TypeName(typeid(record)) + ".bytes"),
                           platform::ToBinary(record));
    };
    save("", profile);
    save("", glue);
    save("", battles);
    save("", claims);
    save("UserGyroData", gyros);
    save("UserGyroData", skins);
    save("UserGyroData", designs);
    save("UserTreasureBoxData", boxes);

    platform::Preferences preferences(data_dir / "preferences.json");
    // InstallOnServer does not write these, so a player who exists only there starts without them.
    for (const char* key :
         {AllPrefs::ShowUserDeal, AllPrefs::ShowStoryView, AllPrefs::AutoShowNoticeBoardView})
        preferences.SetInt(key, 0);
    preferences.Save();
}

void SavedPlayer::InstallOnServer(const std::filesystem::path& data_dir) const {
    // Ties the data folder to the uid under which the server's entries below are filed.
    platform::SaveFile(data_dir / "device_id", standing.uid);
    server::PlayerDatabase server = ServerOf(data_dir);
    const auto set = [&](const std::string& key, const platform::Record& record) {
        server.Set(standing.uid, key, platform::ToJson(record));
    };
    server.SetStanding(standing);
    server.Set(standing.uid, Protocol::kMarkerKey, Protocol::Marker(standing.uid));
    set(ServerKey::UserInfo, profile);
    set("UserGyroInfo", ListInfos(gyros));
    set("UserGyroSkinInfo", skins);
    set("UserGyroDesignInfo", designs);
    set("UserGlueInfo", glue);
    set("UserTreasureBoxInfo", boxes);
    set(ServerKey::UserBattleRecordInfo, battles);
    set("UserDefineInfo", claims);
    // Besides the list, each gyro has an entry of its own: gyro 2 goes under UserGyroInfo_2.
    for (const auto& gyro : gyros.InfosList) {
        set(fmt::format("UserGyroInfo_{}", gyro->ID), *gyro);
        // The entry for a stand holds the whole gyro, not just its id. It follows the profile, so
        // a test that sets GyroMain to 3 gets gyro 3 here, and an id that no gyro has writes
        // nothing.
        if (gyro->ID == profile.GyroMain) set(ServerKey::GyroMain, *gyro);
        if (gyro->ID == profile.GyroVice_1) set(ServerKey::GyroVice_1, *gyro);
        if (gyro->ID == profile.GyroVice_2) set(ServerKey::GyroVice_2, *gyro);
    }
}

server::PlayerDatabase ServerOf(const std::filesystem::path& data_dir) {
    // Lets the database be opened in a data folder that no game has made yet.
    std::filesystem::create_directories(data_dir);
    return server::PlayerDatabase(data_dir / LocalServer::kDatabaseName);
}

}  // namespace spinwright
