#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace spinwright::server {

// A database that is no use as it stands: not a database, damaged, of other tables, unreadable, a link to
// where no file can be made, or not a file. One that is only locked by another program is not.
struct DamagedDatabase : std::runtime_error {
    DamagedDatabase(const std::filesystem::path& file, const std::string& reason);
};

// A database that cannot take a write for now: another program holds it, its disk is full, or it has
// reached the most that it may hold.
struct StorageTrouble : std::runtime_error {
    enum class Cause { kHeld, kFullDisk, kLimit };

    StorageTrouble(const std::string& what, Cause cause) : std::runtime_error(what), cause(cause) {}
    Cause cause;
};

// A connection to an SQLite file, for one thread at a time. Every failure throws std::runtime_error.
class Sqlite {
public:
    using Argument = std::variant<int, std::string>;

    // The endings of the files that the library keeps beside the database.
    static constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};

    struct Row {
        int Int(std::size_t column) const { return std::stoi(columns.at(column)); }
        const std::string& Text(std::size_t column) const { return columns.at(column); }

        std::vector<std::string> columns;
    };

    // Creates the file if need be. Throws DamagedDatabase for a file that fails its check.
    explicit Sqlite(const std::filesystem::path& file);

    // Runs one statement, which is prepared on first use, with the arguments bound to its parameters.
    std::vector<Row> Run(const std::string& sql, const std::vector<Argument>& arguments = {});
    // Commits all that `work` does, or nothing when it throws. Inside another transaction, `work` becomes
    // part of that one.
    void Transact(const std::function<void()>& work);
    // What the write-ahead log takes on disk.
    std::uint64_t LogBytes() const;
    // Copies the write-ahead log into the database and cuts it to nothing, outside a transaction. Throws
    // StorageTrouble where another program's read or write keeps it from being emptied.
    void EmptyLog();
    // Where the file has been deleted while open, which would leave every later commit in a file that
    // nobody can open again, copies the database to a new file at its path and goes on there. A data folder
    // that held it and was deleted is made again first. Throws where the copy cannot be made.
    void StayAtPath();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    [[noreturn]] void Fail() const;
    // Sets the connection's waits and journal.
    void Prepare();

    std::string file_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace spinwright::server
