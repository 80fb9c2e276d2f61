#include "server/player_database.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/constants/names.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "server/practice_players.h"

namespace spinwright::server {
namespace {

// The most that one battle can move; equals trade half of it.
constexpr double kStake = 48;
// A player who leads by this much is expected to win ten times as often.
constexpr double kTenfoldLead = 400;

// Opponents lie within this many points, unless that leaves too few to choose from.
constexpr int kNearScore = 100;
constexpr std::size_t kFewestOpponents = 6;
constexpr int kMostOpponents = 200;

// The write-ahead log's share of the limit: room for the largest upload several times over, and at the
// default limit for a move of the largest player over another.
constexpr std::uint64_t kMostLogShare = 8;
constexpr std::uint64_t kMostLogBytes = std::uint64_t{16} << 20;
// A row of the standings, with the longest UID.
constexpr std::uint64_t kStandingBytes = 160;

constexpr int kSchemaVersion = 1;
// By name, as the database keeps the statements that made them.
constexpr std::array kTables = {
    "CREATE TABLE records (uid TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (uid, key))",
    "CREATE TABLE standings (season TEXT, uid TEXT, score INTEGER NOT NULL, win INTEGER NOT NULL, "
    "lose INTEGER NOT NULL, PRIMARY KEY (season, uid))",
};

std::string ThisMonth() {
    return platform::Clock::LocalNow().Format("yyyyMM");
}

Standing ReadStanding(const Sqlite::Row& row) {
    return {row.Text(0), row.Int(1), row.Int(2), row.Int(3)};
}

std::uint64_t Count(Sqlite& sql, const char* pragma) {
    return static_cast<std::uint64_t>(std::stoll(sql.Run(pragma).front().Text(0)));
}

StorageTrouble Full() {
    return StorageTrouble("The database holds the most that it may", StorageTrouble::Cause::kLimit);
}

}  // namespace

PlayerDatabase::PlayerDatabase(const std::filesystem::path& file, std::uint64_t most_database_bytes)
    : sql_(file),
      most_log_bytes_(std::min(most_database_bytes / kMostLogShare, kMostLogBytes)),
      most_database_bytes_(most_database_bytes - most_log_bytes_),
      page_bytes_(Count(sql_, "PRAGMA page_size")) {
    sql_.Transact([&] {
        std::vector<std::string> tables;
        // The library's own tables, such as those of ANALYZE, are no concern of ours.
        for (const auto& row : sql_.Run("SELECT sql FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite^_%' ESCAPE '^' ORDER BY name"))
            tables.push_back(row.Text(0));
        const int version = sql_.Run("PRAGMA user_version").front().Int(0);
        if (version == kSchemaVersion && std::ranges::equal(tables, kTables)) return;
        if (version != 0 || !tables.empty()) throw DamagedDatabase(file, "its tables are not this server's");
        for (const char* table : kTables) sql_.Run(table);
        AddPracticePlayers(*this);
        sql_.Run("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    });
    // The practice players of a new file, or a log that an earlier run left, go into the database now, so
    // that the log starts within its share; where another program's read keeps it, a write tries again.
    try {
        if (sql_.LogBytes() > most_log_bytes_) sql_.EmptyLog();
    } catch (const StorageTrouble& trouble) {
        Log::Error("{}", trouble.what());
    }
}

std::string PlayerDatabase::Get(const std::string& uid, const std::string& key) {
    const auto rows = sql_.Run("SELECT value FROM records WHERE uid = ? AND key = ?", {uid, key});
    return rows.empty() ? "" : rows.front().Text(0);
}

bool PlayerDatabase::Set(const std::string& uid, const std::string& key, const std::string& value) {
    Holding& holding = HoldingOf(uid);
    const auto old =
        sql_.Run("SELECT length(CAST(value AS BLOB)) FROM records WHERE uid = ? AND key = ?", {uid, key});
    const std::size_t old_size = old.empty() ? 0 : static_cast<std::size_t>(std::stoll(old.front().Text(0)));
    const std::uint64_t logged = LoggedBy(uid.size() + key.size() + std::max(old_size, value.size()), 1);
    if (value.empty()) {
        Write(0, logged, [&] { sql_.Run("DELETE FROM records WHERE uid = ? AND key = ?", {uid, key}); });
        if (!old.empty()) holding = {holding.keys - 1, holding.bytes - old_size};
        return true;
    }
    const bool is_new = old.empty();
    if ((is_new && holding.keys >= kMostKeys) || holding.bytes - old_size + value.size() > kMostBytes)
        return false;
    const std::size_t adds =
        is_new ? uid.size() + key.size() + value.size() : value.size() - std::min(value.size(), old_size);
    Write(adds, logged, [&] { sql_.Run("REPLACE INTO records VALUES (?, ?, ?)", {uid, key, value}); });
    holding = {holding.keys + (is_new ? 1 : 0), holding.bytes - old_size + value.size()};
    return true;
}

PlayerDatabase::Holding& PlayerDatabase::HoldingOf(const std::string& uid) {
    // Each entry is small, but UIDs cost a client with the sign texts nothing; forgotten ones are read again.
    constexpr std::size_t kMostHoldings = 1 << 16;
    if (const auto known = holdings_.find(uid); known != holdings_.end()) return known->second;
    if (holdings_.size() >= kMostHoldings) holdings_.clear();
    const Sqlite::Row held =
        sql_.Run("SELECT count(*), total(length(CAST(value AS BLOB))) FROM records WHERE uid = ?", {uid})
            .front();
    return holdings_[uid] = {held.Int(0), static_cast<std::size_t>(std::stod(held.Text(1)))};
}

void PlayerDatabase::Write(std::uint64_t adds, std::uint64_t logged, const std::function<void()>& work) {
    if (logged > most_log_bytes_) throw Full();
    if (sql_.LogBytes() + logged > most_log_bytes_) sql_.EmptyLog();
    sql_.Transact([&] {
        if (adds > 0 && BytesInUse() + adds > most_database_bytes_) throw Full();
        const std::uint64_t before = FileBytes();
        work();
        // A replaced row goes to the table's end, and may take a page there while its old one keeps room.
        const std::uint64_t after = FileBytes();
        if (after > before && after > most_database_bytes_) throw Full();
    });
}

std::uint64_t PlayerDatabase::LoggedBy(std::uint64_t bytes, int rows) const {
    // Each page goes whole, after a header of its own. Beside the values' pages and the leaves of the
    // table and of its index, a write may split pages on the way down to them, and changes the first page.
    constexpr std::uint64_t kPageHeader = 24, kLogHeader = 32, kMoreTouched = 8;
    const std::uint64_t usable = page_bytes_ - 4;
    const std::uint64_t pages =
        (bytes + usable - 1) / usable + 2 * static_cast<std::uint64_t>(rows) + kMoreTouched;
    return kLogHeader + pages * (page_bytes_ + kPageHeader);
}

std::uint64_t PlayerDatabase::BytesInUse() {
    return (Count(sql_, "PRAGMA page_count") - Count(sql_, "PRAGMA freelist_count")) * page_bytes_;
}

std::uint64_t PlayerDatabase::FileBytes() {
    return Count(sql_, "PRAGMA page_count") * page_bytes_;
}

void PlayerDatabase::Register(const std::string& uid) {
    // A known player writes nothing, so that a login reads on while the database cannot be written.
    if (!sql_.Run("SELECT 1 FROM standings WHERE season = '' AND uid = ?", {uid}).empty()) return;
    Write(kStandingBytes, LoggedBy(kStandingBytes, 1), [&] {
        sql_.Run("INSERT OR IGNORE INTO standings VALUES ('', ?, ?, 0, 0)", {uid, Standing::kFirstScore});
    });
}

Standing PlayerDatabase::StandingOf(const std::string& uid) {
    const auto rows =
        sql_.Run("SELECT uid, score, win, lose FROM standings WHERE season = '' AND uid = ?", {uid});
    return rows.empty() ? Standing{uid} : ReadStanding(rows.front());
}

void PlayerDatabase::SetStanding(const Standing& standing) {
    Write(kStandingBytes, LoggedBy(kStandingBytes, 1), [&] {
        sql_.Run("REPLACE INTO standings VALUES ('', ?, ?, ?, ?)",
                 {standing.uid, standing.score, standing.win, standing.lose});
    });
}

int PlayerDatabase::ScoreBattle(const std::string& winner, const std::string& loser) {
    // Each player has a row for the running ladder and one for the month, or is given it now.
    constexpr int kRows = 4;
    const int held = sql_.Run("SELECT count(*) FROM standings WHERE season IN ('', ?) AND uid IN (?, ?)",
                              {ThisMonth(), winner, loser})
                         .front()
                         .Int(0);
    int change = 0;
    Write((kRows - held) * kStandingBytes, LoggedBy(0, kRows), [&] {
        const int lead = StandingOf(winner).score - StandingOf(loser).score;
        const double upset = 1 / (1 + std::pow(10, lead / kTenfoldLead));
        change = std::max(1, static_cast<int>(std::lround(kStake * upset)));
        CountBattle(winner, change);
        CountBattle(loser, -change);
    });
    return change;
}

void PlayerDatabase::CountBattle(const std::string& uid, int change) {
    const int score = StandingOf(uid).score + change;
    const int wins = change > 0 ? 1 : 0;
    for (const std::string& season : {std::string(), ThisMonth()}) {
        sql_.Run(
            "INSERT INTO standings VALUES (?1, ?2, ?3, ?4, 1 - ?4) ON CONFLICT (season, uid) "
            "DO UPDATE SET score = ?3, win = win + ?4, lose = lose + 1 - ?4",
            {season, uid, score, wins});
    }
}

std::vector<Standing> PlayerDatabase::Leaders(const std::string& season, int count) {
    std::vector<Standing> leaders;
    for (const auto& row : sql_.Run("SELECT uid, score, win, lose FROM standings WHERE season = ? "
                                    "AND win + lose > 0 ORDER BY score DESC, uid LIMIT ?",
                                    {season, count})) {
        leaders.push_back(ReadStanding(row));
        leaders.back().rank = static_cast<int>(leaders.size());
    }
    return leaders;
}

std::optional<Standing> PlayerDatabase::RankOf(const std::string& uid, const std::string& season) {
    const auto rows = sql_.Run(
        "SELECT uid, score, win, lose, (SELECT count(*) FROM standings AS other WHERE other.season = ?1 "
        "AND other.win + other.lose > 0 AND (other.score, ?2) >= (own.score, other.uid)) "
        "FROM standings AS own WHERE season = ?1 AND uid = ?2 AND win + lose > 0",
        {season, uid});
    if (rows.empty()) return std::nullopt;
    Standing standing = ReadStanding(rows.front());
    standing.rank = rows.front().Int(4);
    return standing;
}

std::vector<std::string> PlayerDatabase::Opponents(const std::string& uid) {
    // A deleted player leaves the line-up behind, but no profile.
    const auto rows = sql_.Run(
        "SELECT uid, abs(score - ?1) AS distance FROM standings WHERE season = '' AND uid <> ?2 AND "
        "(SELECT count(*) FROM records WHERE records.uid = standings.uid AND key IN (?3, ?4)) = 2 "
        "ORDER BY distance, uid LIMIT ?5",
        {StandingOf(uid).score, uid, ServerKey::UserInfo, ServerKey::GyroMain, kMostOpponents});
    std::vector<std::string> opponents;
    for (const auto& row : rows) {
        if (row.Int(1) <= kNearScore || opponents.size() < kFewestOpponents) opponents.push_back(row.Text(0));
    }
    return opponents;
}

void PlayerDatabase::Move(const std::string& old_uid, const std::string& new_uid) {
    // Every row of the player is written again, and those of the UID moved to are deleted.
    const Holding moving = HoldingOf(old_uid), replaced = HoldingOf(new_uid);
    Write(0, LoggedBy(moving.bytes, moving.keys + replaced.keys + 4), [&] {
        for (const std::string table : {"records", "standings"}) {
            sql_.Run("DELETE FROM " + table + " WHERE uid = ?", {new_uid});
            sql_.Run("UPDATE " + table + " SET uid = ? WHERE uid = ?", {new_uid, old_uid});
        }
    });
    const auto moved = holdings_.find(old_uid);
    if (moved == holdings_.end()) {
        holdings_.erase(new_uid);
        return;
    }
    const Holding holding = moved->second;
    moved->second = {};
    holdings_[new_uid] = holding;
}

}  // namespace spinwright::server
