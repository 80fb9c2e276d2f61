#include "server/practice_players.h"

#include <fmt/format.h>

#include "data/records/user_gyro_info.h"
#include "data/records/user_info.h"
#include "framework/constants/assets_path.h"
#include "framework/constants/names.h"
#include "framework/shell/game_data.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/records/json_records.h"
#include "server/player_database.h"

namespace spinwright::server {
namespace {

// The enemy of this id is a little stronger than a decent first gyro, and the best that a new player can
// be matched with. The rest climb to the top grade.
constexpr int kLastEasyEnemy = 21;

int ScoreOf(int id) {
    return 1100 + (id <= kLastEasyEnemy ? 10 : 55) * (id - kLastEasyEnemy);
}

// The server runs without the engine, so it reads the row's file itself.
std::shared_ptr<GyroBaseInfo> ReadEnemy(int id) {
    const auto file = platform::ResourceFolder() / AssetsPath::ResPath::ENEMY_GYRO_DATA_JSON /
                      fmt::format("GyroInfo_{}.json", id);
    const auto text = platform::ReadFile(file);
    if (!text) throw platform::FileError("The resource " + file.string() + " is missing");
    return platform::FromJson<GyroBaseInfo>(*text);
}

UserGyroInfo MakeGyro(const GyroBaseInfo& row) {
    const std::array sources = {&row.ComBaseInfo1, &row.ComBaseInfo2, &row.ComBaseInfo3};
    const GyroAttribute unscaled = sources[0]->attribute + sources[1]->attribute + sources[2]->attribute;

    UserGyroInfo gyro;
    gyro.ID = row.ID;
    gyro.Name = row.Name;
    gyro.Introduce = row.Introduce;
    gyro.SetDurability(UserGyroInfo::kFullDurability);
    gyro.Complete = std::round(100 * row.attribute.GetTotals() / unscaled.GetTotals()) / 100;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        UserGyroComInfo& part = *gyro.Parts()[i];
        part.comJson = sources[i]->comJson;
        part.SkinBaseInfo = std::make_shared<UserGyroSkinInfo>(sources[i]->skinID);
        part.DesignBaseInfo = std::make_shared<UserGyroDesignInfo>(sources[i]->DesignID);
        part.Score = gyro.Complete;
    }
    return gyro;
}

// The two vice gyros are the next weaker ones, where there are such.
std::array<int, 3> LineUpOf(int id) {
    return id > 2 ? std::array{id, id - 1, id - 2} : std::array{id, id + 1, id + 2};
}

}  // namespace

void AddPracticePlayers(PlayerDatabase& players) {
    std::map<int, UserGyroInfo> gyros;
    std::map<int, std::string> gyro_texts;
    for (int id = 1; id <= GameData::EnemyGyroCount; ++id) {
        gyros[id] = MakeGyro(*ReadEnemy(id));
        gyro_texts[id] = platform::ToJson(gyros[id]);
    }

    for (const auto& [id, gyro] : gyros) {
        const std::string uid = fmt::format("practice{:02}", id);
        const auto [main, vice_1, vice_2] = LineUpOf(id);
        UserInfo profile;
        profile.SetDeviceID(uid);
        profile.NickName = "陪练" + gyro.Name;
        profile.FightManifesto = gyro.Introduce;
        profile.IsFirstLogin = profile.IsBeginnerGuidance = false;
        profile.GyroMain = main;
        profile.GyroVice_1 = vice_1;
        profile.GyroVice_2 = vice_2;

        players.Set(uid, ServerKey::UserInfo, platform::ToJson(profile));
        players.Set(uid, ServerKey::GyroMain, gyro_texts[main]);
        players.Set(uid, ServerKey::GyroVice_1, gyro_texts[vice_1]);
        players.Set(uid, ServerKey::GyroVice_2, gyro_texts[vice_2]);
        players.Set(uid, ServerKey::CurrentMaxScore(), std::to_string(ScoreOf(id)));
        // A record that suits the score, without which the partner would have no rank.
        players.SetStanding({.uid = uid, .score = ScoreOf(id), .win = 4 + 2 * id, .lose = 16 + id / 2});
    }
}

}  // namespace spinwright::server
