#pragma once
// The SQL/IPC client the external requests speak to, as this platform has
// it: a service is a local SQLite database file, named by its path or by a
// "file:" path. Any other address (a host, a port, a scheme) is refused at
// connect, so that no request leaves the machine. A request is one SQL
// statement, sent as it stands; a second statement after ";" is refused, so
// that a value spliced into a request cannot run a command of its own.
//
// Connections are known by handles from 1. A result is read a row at a time:
// first_result reads the statement's first row and keeps it, next_result
// hands the rows over in order from the first. A row's data are its columns'
// texts joined by "|"; its code is "ROW", and "END" once there are no more.
// Every operation answers whether it succeeded; last_error tells why not.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sqllib2 {

// The status word of a fetch: 0 no (more) rows, 1 a row, 2 the result lost.
inline constexpr int32_t kNoMoreRows = 0;
inline constexpr int32_t kRow = 1;
inline constexpr int32_t kResultLost = 2;
// The longest request text taken.
inline constexpr std::size_t kLongestRequest = 4095;

// Whether the name is an address the client can reach by itself.
bool known_service(std::string_view name);
// The open text of the next open; kept as given.
void set_open_text(std::string_view text);
// Opens the database file at the address. The variable names where a
// relative path is looked for.
bool connect(std::string_view connect_name, std::string_view address, std::string_view directory_variable,
             int32_t& handle);
bool open(int32_t handle, std::string_view text);
// Prepares the request; the mode "WAIT" runs it to its first row at once.
bool execute(int32_t handle, std::string_view request, std::string_view mode);

struct Fetch {
    int32_t status = kNoMoreRows;
    std::string data;  // at most the caller's room is used
    std::string code;  // three characters
};
bool first_result(int32_t handle, Fetch& fetch);
bool next_result(int32_t handle, Fetch& fetch);
// Two characters of option; "RO" makes the connection read-only.
bool option(int32_t handle, std::string_view text);
bool close(int32_t handle);
// Ends the current request of the connection.
bool end_step(int32_t handle);
std::string last_error();
// Closes every connection; the next one is 1 again.
void terminate();

}  // namespace sqllib2
