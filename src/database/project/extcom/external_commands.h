#pragma once
// External requests: SQL statements sent over numbered connections to the
// data services that the daemon file names, and their answers read back row
// by row for the VAR command. EXTCOM and EXTRES are the actions of their
// command graphs; the dispatcher calls each with the step of its graph.
// Implemented in request_actions.cpp, result_actions.cpp and daemon_file.cpp.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr std::size_t kRequestRoom = 4096;
inline constexpr std::size_t kLongestRequestToken = 256;
inline constexpr std::size_t kServiceRoom = 120;
inline constexpr std::size_t kConnectNameRoom = 30;
inline constexpr std::size_t kOpenTextRoom = 120;
inline constexpr std::size_t kResultDataRoom = 4096;
inline constexpr std::size_t kResultCodeRoom = 3;
// A daemon file's line, and each of its two parts, is at most this long.
inline constexpr std::size_t kDaemonLineRoom = 150;

// The last fetch of a connection: its status word, code and data.
struct StoredResult {
    int32_t status = 0;
    std::string code;
    std::string data;
};

struct DaemonEntry {
    std::string name;
    std::string address;
};

// What the steps of the two commands hand to each other, for the process.
struct ExternalCommandRecord {
    bool initialised = false;
    std::string service = " ";
    std::string address = " ";
    std::string connect_name = " ";
    std::string open_text = " ";
    int32_t connection = 0;
    std::string request;  // at most kRequestRoom
    std::vector<int32_t> result_variable;
    std::optional<std::vector<DaemonEntry>> daemon_list;
    int32_t result_connection = 0;
    std::string current_data;
    std::string current_code;
    // The last fetch of each connection, by handle.
    std::map<int32_t, StoredResult> results;
};
ExternalCommandRecord& external_commands();

void EXTINI();
void EXTCOM(int32_t& step);
void EXTRES(int32_t& step);

// Sends the request on the connection and stores its first result.
void DOSQL(int32_t connection, std::string_view request);
// The stored result of the connection; null when it has none.
StoredResult* RPQEL(int32_t connection);

enum class FetchOutcome { row, no_more_rows, result_lost, failed };
// The next row of the connection into the current data and code.
FetchOutcome SQDATA(int32_t connection);

// Appends a token and a blank to the request; false, with 79/62 or 79/9
// raised and the request as it was, for a token too long or a request that
// would pass its room.
bool append_request_token(std::string_view token);

// Reads the daemon file (the current directory's, else VOSK_IPCDIR's) into
// the daemon list: 0, or 1 with no list when it is missing or unusable.
int32_t RDAEMN();
// The entries of a daemon file's text; nothing when it is unusable: a line
// longer than kDaemonLineRoom, a name without an address, or no entry.
std::optional<std::vector<DaemonEntry>> daemon_entries(std::string_view text);
// The address of the service in the daemon list.
bool DMNPTH(std::string_view service, std::string& address);
// Whether two texts are equal with letters folded and trailing blanks
// ignored; in a multibyte edition the pairs of an escape string compare as
// they are.
bool MBEQCI(std::string_view first, std::string_view second);

// A text of the internal form (one byte a character, escape strings in a
// multibyte edition) as the client's local bytes, and the client's bytes
// back; both are copies in a single-byte edition.
std::string client_text(std::string_view text);
std::string internal_text(std::string_view local);

// Plug H of the VAR command: the current code for the argument "CODE", else
// the current data, cut to the room; answers its length.
int32_t SPLTBF(std::span<const int32_t> argument, std::span<int32_t> text);

// How step 14 writes the connection's handle, a counted text, into the
// result variable: the
// macro engine installs its variable setter at start-up (status as the
// engine's; without one every write fails with 3).
using ResultVariableWriter = void (*)(std::span<const int32_t> variable, std::span<const int32_t> text,
                                      int32_t& status);
void install_result_variable_writer(ResultVariableWriter writer);

}  // namespace krv
