#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "server/sqlite.h"

namespace spinwright::server {

// A player's ladder figures.
struct Standing {
    static constexpr int kFirstScore = 1000;

    std::string uid;
    int score = kFirstScore;
    int win = 0;
    int lose = 0;
    // From 1, in the answers about rankings.
    int rank = 0;
};

// Everything that the server keeps. A season is a month as "yyyyMM", or empty for the running ladder. A
// month ranks those who fought in it, by their score after their last battle there.
class PlayerDatabase {
public:
    // Far above what a house of friends writes, and a share of a phone's or a small computer's disk.
    static constexpr std::uint64_t kDefaultMostDatabaseBytes = std::uint64_t{1} << 30;

    // A new file is given the practice players. The database and its write-ahead log together keep within
    // `most_database_bytes`: a write that would take them past it throws StorageTrouble, and stores nothing.
    explicit PlayerDatabase(const std::filesystem::path& file,
                            std::uint64_t most_database_bytes = kDefaultMostDatabaseBytes);

    // Far above what the game itself writes for a player (its gyros, designs, skins, glue, records, line-up
    // and a best score a month, some hundred keys and a few hundred KB), and little enough that moving or
    // deleting all of it keeps the others waiting only briefly.
    static constexpr int kMostKeys = 500;
    static constexpr std::size_t kMostBytes = 2 << 20;

    // Empty for a key that holds nothing.
    std::string Get(const std::string& uid, const std::string& key);
    // False, and nothing stored, for a new key of a player who holds kMostKeys already, or a value that
    // would take the player's values past kMostBytes. Once the database is full, a new key or a larger
    // value throws StorageTrouble.
    bool Set(const std::string& uid, const std::string& key, const std::string& value);

    // Throws StorageTrouble for a new player once the database is full.
    void Register(const std::string& uid);
    Standing StandingOf(const std::string& uid);
    void SetStanding(const Standing& standing);
    // Moves the same positive amount from the loser to the winner, and returns it. Throws StorageTrouble,
    // and changes nothing, when the database is full and the battle would give either player a new row,
    // as a player's first battle of the month does.
    int ScoreBattle(const std::string& winner, const std::string& loser);

    // Only players who have fought are ranked. Equal scores go by UID.
    std::vector<Standing> Leaders(const std::string& season, int count);
    std::optional<Standing> RankOf(const std::string& uid, const std::string& season);
    // The other players with a profile and a main gyro whose scores are near this player's.
    std::vector<std::string> Opponents(const std::string& uid);

    // Gives the new UID all that the old one had, in place of its own.
    void Move(const std::string& old_uid, const std::string& new_uid);

    // See Sqlite::StayAtPath.
    void StayAtPath() { sql_.StayAtPath(); }

private:
    // What a player's values take, which each upload weighs against the caps.
    struct Holding {
        int keys = 0;
        std::size_t bytes = 0;
    };

    void CountBattle(const std::string& uid, int change);
    // Read from the table on first use, then kept up to date by every change.
    Holding& HoldingOf(const std::string& uid);
    // Runs `work` as one transaction that adds at most `adds` bytes of rows and `logged` bytes to the log.
    // Empties the log first where they would take it past its share of the limit. Throws StorageTrouble,
    // and changes nothing, where the rows find no room in the database's share, or where `work` made the
    // file grow past it all the same.
    void Write(std::uint64_t adds, std::uint64_t logged, const std::function<void()>& work);
    // What a write of that many bytes in that many rows may add to the log, in whole pages.
    std::uint64_t LoggedBy(std::uint64_t bytes, int rows) const;
    // The pages in use, which the free ones left by deletions do not count.
    std::uint64_t BytesInUse();
    // The pages of the file, free ones too.
    std::uint64_t FileBytes();

    Sqlite sql_;
    // The log's share of the limit, and the database's.
    std::uint64_t most_log_bytes_;
    std::uint64_t most_database_bytes_;
    std::uint64_t page_bytes_ = 0;
    std::unordered_map<std::string, Holding> holdings_;
};

}  // namespace spinwright::server
