/*
 * Runs SQL requests against local SQLite files for callers that know a connection only by its
 * number. The connections, the number counter and the last error text sit in one process-wide
 * state. connect opens a file and gives out a handle, execute prepares one statement on it, and
 * first_result and next_result step through the rows; end_step drops the statement, close the
 * connection. A connection has one statement at a time, so a new execute discards the unread rows
 * of the one before.
 */
#include "platform/sqllib2/sqllib2.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

namespace sqllib2 {
namespace {

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};

// The statement is declared after the database so that it is destroyed first and finalized while
// its connection is still open.
struct Connection {
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement;
    // The row first_result read, not yet handed over by next_result.
    bool row_pending = false;
    // True when nothing is left to step, so that next_result does not step a finished statement,
    // which would start it again.
    bool done = true;
    bool read_only = false;
};

struct ClientState {
    std::map<int32_t, Connection> connections;
    int32_t next_handle = 1;
    std::string open_text;
    std::string error;
};

ClientState& client() {
    static ClientState state;
    return state;
}

// Returns false so that a caller can store the reason and leave at once. A success does not clear
// the text, so last_error is meaningful only after a failure.
bool fail(std::string text) {
    client().error = std::move(text);
    return false;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
    return text;
}

// The file path of a local address; nothing for any other.
std::optional<std::string> local_path(std::string_view address) {
    address = trimmed(address);
    if (address.rfind("file:", 0) == 0) address.remove_prefix(5);
    if (address.empty() || address.find("://") != std::string_view::npos) return std::nullopt;
    // "host:port" and "//host/..." name another machine.
    if (address.rfind("//", 0) == 0 || address.find(':') != std::string_view::npos) return std::nullopt;
    if (address.find('?') != std::string_view::npos) return std::nullopt;
    return std::string(address);
}

// The pointer stays good while other connections come and go, as map entries do not move, but not
// past close or terminate.
Connection* find(int32_t handle) {
    auto found = client().connections.find(handle);
    if (found == client().connections.end()) {
        fail("No connection " + std::to_string(handle));
        return nullptr;
    }
    return &found->second;
}

// A NULL column adds nothing between its bars: 1, NULL, x gives "1||x". Reading does not move the
// statement, so the same row can be read again, which next_result relies on for the row
// first_result met.
std::string row_data(sqlite3_stmt* statement) {
    std::string data;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        if (column > 0) data.push_back('|');
        const unsigned char* text = sqlite3_column_text(statement, column);
        if (text != nullptr) data.append(reinterpret_cast<const char*>(text));
    }
    return data;
}

// Steps to the next row: a row, the end, or a failure that loses the result.
bool step(Connection& connection, Fetch& fetch) {
    const int result = sqlite3_step(connection.statement.get());
    if (result == SQLITE_ROW) {
        fetch = {kRow, row_data(connection.statement.get()), "ROW"};
        return true;
    }
    // Set for the end and for a failure alike; a failure also drops the statement, so later
    // fetches fail until the next execute.
    connection.done = true;
    if (result == SQLITE_DONE) {
        fetch = {kNoMoreRows, {}, "END"};
        return true;
    }
    fetch = {kResultLost, {}, "ERR"};
    connection.statement.reset();
    return fail(sqlite3_errmsg(connection.database.get()));
}

}  // namespace

bool known_service(std::string_view name) { return local_path(name).has_value(); }

void set_open_text(std::string_view text) { client().open_text.assign(text); }

bool connect(std::string_view /*connect_name*/, std::string_view address, std::string_view directory_variable,
             int32_t& handle) {
    handle = 0;
    std::optional<std::string> path = local_path(address);
    if (!path) return fail("Only a local database file can be reached, not " + std::string(trimmed(address)));
    // local_path never gives an empty path, so front is valid. With the variable set to /srv,
    // "a.db" becomes "/srv/a.db"; with it unset or empty the path stays relative to the working
    // folder.
    if (path->front() != '/' && !directory_variable.empty()) {
        const char* directory = std::getenv(std::string(directory_variable).c_str());
        if (directory != nullptr && *directory != '\0') path = std::string(directory) + "/" + *path;
    }
    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error and no empty database appears.
    const int result = sqlite3_open_v2(path->c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Connection connection;
    // Owned before the result is looked at, since SQLite can hand back a connection even when
    // opening fails, and it must still be closed.
    connection.database.reset(opened);
    if (result != SQLITE_OK) {
        return fail(opened != nullptr ? sqlite3_errmsg(opened) : "The database file cannot be opened");
    }
    handle = client().next_handle++;
    client().connections.emplace(handle, std::move(connection));
    return true;
}

bool open(int32_t handle, std::string_view /*text*/) { return find(handle) != nullptr; }

bool execute(int32_t handle, std::string_view request, std::string_view /*mode*/) {
    Connection* connection = find(handle);
    if (connection == nullptr) return false;
    // The old result goes before the new request is tried, so a failed execute leaves no statement
    // to fetch from.
    connection->statement.reset();
    connection->row_pending = false;
    connection->done = true;
    if (request.size() > kLongestRequest) request = request.substr(0, kLongestRequest);
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    const int result = sqlite3_prepare_v2(connection->database.get(), request.data(), static_cast<int>(request.size()),
                                          &prepared, &tail);
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(prepared);
    if (result != SQLITE_OK) return fail(sqlite3_errmsg(connection->database.get()));
    if (statement == nullptr) return fail("The request holds no statement");
    // tail points just past the first statement. Blanks and further semicolons may follow, so
    // "SELECT 1; ;" passes, while "SELECT 1; SELECT 2" is refused.
    const std::string_view rest(tail, static_cast<std::size_t>(request.data() + request.size() - tail));
    std::string_view after = trimmed(rest);
    while (!after.empty() && after.front() == ';') after = trimmed(after.substr(1));
    if (!after.empty()) return fail("A request is one statement: the text after \";\" is refused");
    // Tested at preparation, so option "RO" affects the requests executed after it, not one
    // already prepared.
    if (connection->read_only && sqlite3_stmt_readonly(statement.get()) == 0) {
        return fail("The connection only reads");
    }
    connection->statement = std::move(statement);
    connection->done = false;
    return true;
}

bool first_result(int32_t handle, Fetch& fetch) {
    fetch = {kResultLost, {}, "ERR"};
    Connection* connection = find(handle);
    if (connection == nullptr) return false;
    if (connection->statement == nullptr) return fail("No request is waiting for its result");
    if (!step(*connection, fetch)) return false;
    connection->row_pending = fetch.status == kRow;
    return true;
}

bool next_result(int32_t handle, Fetch& fetch) {
    fetch = {kResultLost, {}, "ERR"};
    Connection* connection = find(handle);
    if (connection == nullptr) return false;
    if (connection->statement == nullptr) return fail("No request has a result");
    // The statement still stands on the row first_result read; stepping here would skip it.
    if (connection->row_pending) {
        connection->row_pending = false;
        fetch = {kRow, row_data(connection->statement.get()), "ROW"};
        return true;
    }
    if (connection->done) {
        fetch = {kNoMoreRows, {}, "END"};
        return true;
    }
    return step(*connection, fetch);
}

bool option(int32_t handle, std::string_view text) {
    Connection* connection = find(handle);
    if (connection == nullptr) return false;
    const std::string_view word = text.substr(0, 2);
    if (word == "RO") connection->read_only = true;
    else if (word == "RW") connection->read_only = false;
    else return fail("Option " + std::string(word) + " is not known");
    return true;
}

bool close(int32_t handle) {
    if (find(handle) == nullptr) return false;
    client().connections.erase(handle);
    return true;
}

// The connection and its read-only setting stay, ready for another execute.
bool end_step(int32_t handle) {
    Connection* connection = find(handle);
    if (connection == nullptr) return false;
    connection->statement.reset();
    connection->row_pending = false;
    connection->done = true;
    return true;
}

std::string last_error() { return client().error; }

// An old handle must not be used after this, since the numbers start again and may name a new
// connection.
void terminate() {
    client().connections.clear();
    client().next_handle = 1;
}

}  // namespace sqllib2
