#pragma once
// What a daemon takes from its inbox: a request record that parses, names
// the daemon's own project and location (a blank to-location only at the
// hub) and, where it names a file, one inside the project area. Nothing here
// touches a database, so that the fuzz target reaches all of it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/plurion/request_record.h"

namespace plzdaemon {

struct Identity {
    std::string project;   // three letters
    std::string location;  // three characters
    bool hub = false;
};

enum class Operation {
    claim, release, release_db, flush, flush_db, issue, issue_db, bucket, cancel,
    // The session queries: the live sessions of the location, and one
    // session's MDB, module and user (the session named by spare1).
    sessions, session_mdb, session_module, session_user,
    unknown
};

// The separator of a session reply's fields; the asking side turns each
// into the NUL that ends a field. A value never holds one.
inline constexpr char kReplyFieldSeparator = '|';

// The operation a request text names by its fixed words.
Operation operation_of(std::string_view text);

// The session numbers a flush or issue text carries ("NPS=n,PPS=p"): the
// extract's working session before its flush and its base; 0 for a number
// the text does not give.
struct FlushSessions {
    int32_t first = 0;
    int32_t previous = 0;
};
FlushSessions flush_sessions(std::string_view text);

// The number of reference blocks a bucket request asks for
// (",REFBLOCKS=n"); 0 when the text gives none.
int32_t bucket_blocks(std::string_view text);

// False with the reason when the bytes are not a request for this daemon.
bool accept_request(std::string_view bytes, const Identity& identity, plurion::RequestRecord& record,
                    std::string& error);

// The identifier of a request file's name ("<id>.req"), or empty.
std::string identifier_of_file(std::string_view name);

}  // namespace plzdaemon
