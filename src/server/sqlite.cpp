#include "server/sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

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

}  // namespace

void Sqlite::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Sqlite::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Sqlite::Sqlite(const std::filesystem::path& file) : file_(file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // A commit outlives a killed process without waiting for the disk, which would stall the game's
    // blocking time request. A power cut may lose the last commits, but never damages the file.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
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
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Sqlite::Fail() const {
    throw std::runtime_error("The database " + file_ +
                             " cannot be used: " + sqlite3_errmsg(connection_.get()));
}

}  // namespace spinwright::server
