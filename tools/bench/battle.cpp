/*
 * Plays battles through Sparring in the battle scene and turns them into figures: frame times,
 * balance between equals, and a beginner's chance to win. Each public function builds its own
 * Driver first, because the gyros, tables and server tasks used afterwards belong to the running
 * game. A battle is always prepared, then launched, then run to its end. Balance is partly read
 * from the game's log, so the wording of two log lines matters here.
 */
#include "bench/measurements.h"
#include "data/client/server_data_manager.h"
#include "data/sync/user_data_manager.h"
#include "data/sync/user_temp_info.h"
#include "data/tables/static_data_root.h"
#include "drive/sparring.h"
#include "framework/constants/assets_name.h"
#include "framework/core/wait_time_manager.h"
#include "framework/shell/game_root.h"

namespace spinwright::bench {
namespace {

using AllEnum::RarityType;

constexpr int kBattles = 200;
constexpr float kCompletion = 0.9f;

DriverOptions InTheArena(DriverOptions options) {
    options.game.scene = SceneNameDefine::BattleScene;
    options.frame_rate = 60;
    return options;
}

// Anywhere but on the very rim, evenly by area.
Vec2 RandomLaunch() {
    // The root makes up for outer rings having more area: a quarter of the launches fall within
    // 3.25, half the radius.
    const float radius = 6.5f * std::sqrt(Random::Value());
    const float angle = Random::Range(0.0f, 2 * kPi);
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

template <class Rows, class Filter>
int RandomId(const Rows& rows, Filter fits) {
    // Rows that are null are passed over. If no row fits, at() throws, so a table without a match
    // ends the measurement.
    std::vector<int> ids;
    for (const auto& [id, row] : rows) {
        if (row && fits(*row)) ids.push_back(id);
    }
    return ids.at(Random::Range(0, static_cast<int>(ids.size())));
}

std::shared_ptr<UserGyroInfo> RandomGyro(RarityType rarity) {
    StaticDataRoot& tables = StaticDataRoot::Instance();
    std::array<int, 3> designs, skins;
    for (int part = 0; part < 3; ++part) {
        designs[part] =
            RandomId(tables.GetGyroDesginData().GetAllInfos(), [&](const GyroDesignBaseInfo& row) {
                // Design types count from 1 and parts from 0. Skins are picked by rarity alone.
                return row.RarityType() == rarity && static_cast<int>(row.DesignType()) == part + 1;
            });
        skins[part] = RandomId(tables.GetGyroSkinData().GetAllInfos(),
                               [&](const auto& row) { return row.RarityType() == rarity; });
    }
    return Sparring::MakeGyro(designs, skins, kCompletion);
}

// Keeps the game running until the task ends, so whatever the task's callbacks fill in can be used
// after this returns.
void Await(Driver& game, Task task) {
    const TaskHandle running = WaitTimeManager::StartCoroutine(std::move(task));
    game.Until("the server's reply", [&] { return !running.IsRunning(); });
}

}  // namespace

FrameTimes TimeBrawls(DriverOptions options) {
    Driver game(InTheArena(options));
    const auto team = [] {
        return Sparring::LineUp{RandomGyro(RarityType::Grade_B), RandomGyro(RarityType::Grade_B),
                                RandomGyro(RarityType::Grade_B)};
    };
    FrameTimes times{.scene = "brawl"};
    for (int brawl = 0; brawl < 2; ++brawl) {
        // The lambda is called once for each side, so the two line-ups are drawn independently,
        // and anew for the second brawl.
        Sparring::Prepare(game, team(), team());
        Sparring::Launch(game, RandomLaunch());
        while (GameRoot::Instance().GameState() == AllEnum::GameStates::Battle) times.Add(game);
    }
    return times;
}

Balance MeasureBalance(DriverOptions options) {
    Driver game(InTheArena(options));
    int contacts = 0, fallouts = 0;
    // Counts by matching the log's text. Rewording either message in the game would leave its
    // count at zero without any error.
    const Log::Subscription counter([&](Log::Level, std::string_view line) {
        contacts += line.starts_with(fmt::format("播放了 {}", AssetsName::AudioName::GYRO_COLLIDE_ADD_CLIP));
        fallouts += line.ends_with("掉出了场地");
    });

    Balance worst;
    std::vector<double> medians;
    for (const auto rarity :
         {RarityType::Grade_C, RarityType::Grade_B, RarityType::Grade_A, RarityType::Grade_S}) {
        std::vector<double> seconds, all_contacts;
        fallouts = 0;
        for (int battle = 0; battle < kBattles; ++battle) {
            Sparring::Prepare(game, {RandomGyro(rarity)}, {RandomGyro(rarity)});
            // Cleared after Prepare, so that only contacts from the launch onwards count, whereas
            // fallouts add up over all battles of one rarity.
            contacts = 0;
            Sparring::Launch(game, RandomLaunch());
            Sparring::PlayOut(game);
            seconds.push_back(GameData::BattleInfo->Time);
            all_contacts.push_back(contacts);
        }
        medians.push_back(Percentile(seconds, 50));
        worst.contacts = std::min(worst.contacts, Percentile(all_contacts, 50));
        // Counts falls rather than battles: 30 falls in 200 battles give 15%, even if two of them
        // happened in the same battle.
        worst.fallout_percent = std::max(worst.fallout_percent, 100.0 * fallouts / kBattles);
        worst.longest_seconds = std::max(worst.longest_seconds, Percentile(seconds, 100));
        fmt::print(stderr, "# {}: median {} s, longest {} s, {} contacts, {} fall out\n", NameOf(rarity),
                   medians.back(), Percentile(seconds, 100), Percentile(all_contacts, 50), fallouts);
    }
    constexpr double kIdealSeconds = 15;
    // Reports the rarity whose median is furthest from the ideal, on either side: of 12, 14, 16
    // and 20 seconds it is 20, being 5 away.
    worst.median_seconds =
        std::ranges::max(medians, {}, [](double median) { return std::abs(median - kIdealSeconds); });
    return worst;
}

double FirstWinPercent(DriverOptions options) {
    Driver game(InTheArena(options));
    UserDataManager::Instance();
    Await(game, ServerDataManager::Login([] {}));
    int wins = 0;
    for (int battle = 0; battle < kBattles; ++battle) {
        std::shared_ptr<UserTempInfo> opponent;
        Await(game, ServerDataManager::MatchingEnemy(
                        [&](std::string uid) { opponent = std::make_shared<UserTempInfo>(uid); }));
        // Dereferences the opponent, so the matching callback must have run by the end of the task
        // above. The opponent's gyro is read only after its data has been fetched.
        Await(game, opponent->RequireAllData());
        Sparring::Prepare(game, {Sparring::MakeGyro({1, 2, 3}, {1, 1, 1}, 0.85f)}, {opponent->GyroMain});
        Sparring::Launch(game, RandomLaunch());
        // The result is added up as a number, so it has to be 1 for a win and 0 otherwise.
        wins += Sparring::PlayOut(game);
    }
    return 100.0 * wins / kBattles;
}

}  // namespace spinwright::bench
