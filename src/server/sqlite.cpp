#include "server/sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "data/stores/local_store.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"

namespace spinwright::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Sqlite::Argument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return sqlite3_bind_int(statement, index, *number);
    const auto& text = std::get<std::string>(argument);
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Sqlite::Row ReadRow(sqlite3_stmt* statement) {
    Sqlite::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

std::string Unusable(const std::filesystem::path& file, const std::string& reason) {
    return "The database " + file.string() + " cannot be used: " + reason;
}

}  // namespace

DamagedDatabase::DamagedDatabase(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error(Unusable(file, reason)) {}

void Sqlite::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Sqlite::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Sqlite::Sqlite(const std::filesystem::path& file) : file_(file) {
    std::error_code unknown;
    const auto type = std::filesystem::status(file, unknown).type();
    // Opening a FIFO would wait for a writer for ever.
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular)
        throw DamagedDatabase(file, "it is not a regular file");
    // The library would fail on them only once it writes, and every upload would then be lost. What is no
    // file holds no commits, so it alone goes aside, and the database and its ladder are kept.
    for (const char* journal : Sqlite::kJournals) {
        const std::string path = file.string() + journal;
        const auto journal_type = std::filesystem::status(path, unknown).type();
        if (journal_type != std::filesystem::file_type::not_found &&
            journal_type != std::filesystem::file_type::regular) {
            try {
                RenameAside(path);
            } catch (const platform::FileError& error) {
                throw DamagedDatabase(file, error.what());
            }
        }
    }

    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK) {
        // Only a file that this user may not read is unusable as such, or a link to where no file can
        // be made; too many open files, say, is not.
        const int reason = sqlite3_system_errno(opened);
        const bool is_dangling =
            type == std::filesystem::file_type::not_found &&
            std::filesystem::symlink_status(file, unknown).type() == std::filesystem::file_type::symlink;
        if (is_dangling ||
            (type == std::filesystem::file_type::regular && (reason == EACCES || reason == EPERM))) {
            throw DamagedDatabase(file,
                                  fmt::format("{} ({})", sqlite3_errmsg(opened), std::strerror(reason)));
        }
        Fail();
    }
    // Every write would fail, and what the players upload would be lost.
    if (sqlite3_db_readonly(opened, "main") == 1) throw DamagedDatabase(file, "it cannot be written");
    // Damage deep in the file would otherwise show only when a request reaches it.
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    if (const auto verdict = Run("PRAGMA quick_check"); verdict.empty() || verdict.front().Text(0) != "ok")
        throw DamagedDatabase(file, "it is damaged");
    Prepare();
}

void Sqlite::Prepare() {
    sqlite3_busy_timeout(connection_.get(), kBusyMilliseconds);
    // A commit outlives a killed process without waiting for the disk, which would stall the game's
    // blocking time request. A power cut may lose the last commits, but never damages the file.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // Where the library is built to overwrite every freed page, deleting a player of many large keys
    // would write all of them again while the others wait. Freed rows are still overwritten.
    Run("PRAGMA secure_delete = FAST");
}

std::vector<Sqlite::Row> Sqlite::Run(const std::string& sql, const std::vector<Argument>& arguments) {
    auto& prepared = statements_[sql];
    if (!prepared) {
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &made, nullptr) != SQLITE_OK) Fail();
        prepared.reset(made);
    }
    // Reset on every way out, so that the statement holds no lock between runs.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared.get(), sqlite3_reset);
    for (int index = 0; const Argument& argument : arguments) {
        if (Bind(statement.get(), ++index, argument) != SQLITE_OK) Fail();
    }
    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
    if (status != SQLITE_DONE) Fail();
    return rows;
}

void Sqlite::Transact(const std::function<void()>& work) {
    if (sqlite3_get_autocommit(connection_.get()) == 0) return work();
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::uint64_t Sqlite::LogBytes() const {
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(file_ + "-wal", missing);
    return missing ? 0 : bytes;
}

void Sqlite::EmptyLog() {
    // A transaction's pages reach the log only once it commits.
    if (sqlite3_get_autocommit(connection_.get()) == 0) return;
    // The first column tells of a reader or a writer that the checkpoint waited for in vain.
    if (Run("PRAGMA wal_checkpoint(TRUNCATE)").front().Int(0) != 0)
        throw StorageTrouble(Unusable(file_, "another program keeps its log from being emptied"),
                             StorageTrouble::Cause::kHeld);
}

void Sqlite::StayAtPath() {
    try {
        platform::CheckLockedFolder(file_);
    } catch (const platform::FileError&) {
        // Another folder stands where the data folder was, and the game writes nothing there.
        return;
    }
    struct stat status {};
    if (lstat(file_.c_str(), &status) == 0 || errno != ENOENT) return;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file_.c_str(), &opened);
    std::unique_ptr<sqlite3, Closer> copy(opened);
    if (result != SQLITE_OK) throw std::runtime_error(Unusable(file_, sqlite3_errmsg(opened)));
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", connection_.get(), "main");
    const int copied = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy.get());
    sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE) {
        const std::string reason = sqlite3_errmsg(copy.get());
        copy.reset();
        unlink(file_.c_str());
        throw std::runtime_error(Unusable(file_, "it was deleted, and cannot be made again: " + reason));
    }
    statements_.clear();
    connection_ = std::move(copy);
    Prepare();
    Log::Error("The database {} was deleted while in use, and goes on in a copy at its path", file_);
}

void Sqlite::Fail() const {
    const std::string reason = sqlite3_errmsg(connection_.get());
    switch (sqlite3_errcode(connection_.get())) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: throw DamagedDatabase(file_, reason);
        case SQLITE_BUSY:
        case SQLITE_LOCKED: throw StorageTrouble(Unusable(file_, reason), StorageTrouble::Cause::kHeld);
        case SQLITE_FULL: throw StorageTrouble(Unusable(file_, reason), StorageTrouble::Cause::kFullDisk);
        default: throw std::runtime_error(Unusable(file_, reason));
    }
}

}  // namespace spinwright::server
