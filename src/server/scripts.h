#pragma once

#include <map>
#include <string>

#include "engine/core/random.h"
#include "server/player_database.h"

namespace spinwright::server {

// The decoded fields of a request's query.
using Query = std::map<std::string, std::string>;

struct Reply {
    std::string body;
    unsigned status = 200;
};

// The scripts that the game calls, apart from HTTP.
class Scripts {
public:
    static constexpr std::size_t kLongestValue = 64 * 1024;

    Scripts(const std::filesystem::path& database, std::string sign_prefix, std::string sign_suffix,
            std::uint64_t most_database_bytes = PlayerDatabase::kDefaultMostDatabaseBytes);

    // Never throws. A wrong signature gets "ret" 2, a malformed request the status 400, an unknown script
    // 404, a database that cannot take a write for now 503 with a text that says why (held, a full disk
    // or its limit), and any other failure of the database 500.
    Reply Answer(const std::string& path, const Query& query);
    // Copies a database deleted while open back to its path (Sqlite::StayAtPath), which every request does
    // first too. Logs a failure.
    void KeepDatabaseAtPath();

private:
    std::string SetUser(const Query& query);
    std::string UserInfo(const Query& query);
    std::string GetRankInfo(const Query& query);
    std::string GetSelfRank(const Query& query);
    std::string GetBattleInfo(const Query& query);
    std::string GetBattleUser(const Query& query);
    std::string BattleResult(const Query& query);
    std::string ResetUserUid(const Query& query);
    // Whether the stored value goes back inside the reply as it stands, which is found once for each.
    bool ReadsAsItStands(const std::string& uid, const std::string& key, const std::string& value);

    // Verdicts on the values that take long to check: as many as such values fill a database of the
    // default limit. A smaller value is checked again on each download.
    static constexpr std::size_t kSmallestRemembered = 16 << 10;
    static constexpr std::size_t kMostVerdicts = (std::size_t{1} << 30) / kSmallestRemembered;

    PlayerDatabase players_;
    std::string sign_prefix_;
    std::string sign_suffix_;
    // Seeded by the clock, so that a run on a virtual calendar meets the same opponents every time.
    RandomSource chance_;
    // By UID and key, forgotten when the key changes.
    std::map<std::pair<std::string, std::string>, bool> verdicts_;
};

}  // namespace spinwright::server
