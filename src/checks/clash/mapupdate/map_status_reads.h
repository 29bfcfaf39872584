#pragma once
// What the map's status and repairs read of a database: its number, extract
// and session now, the map's integer words on its world, and whether a
// catalogue session is newer than the map's last build.
// Implemented in map_status_reads.cpp.
#include <cstdint>
#include <string>
#include <vector>

namespace krv {

struct DatabaseSessions {
    int32_t dbno = 0;  // 0 when the database is not known
    int32_t extract = 0;
    int32_t session = 0;
    bool modified = false;
};
// Of the database (0: the current one).
DatabaseSessions database_sessions(int32_t dbno);
// An integer of the current element's world; 0 when it has none.
int32_t world_integer(int32_t attribute);
// Whether the current session of a catalogue database is dated at or after
// the map date on the world of the database.
bool catalogue_dated_after_map(int32_t dbno);
// The database's name for messages.
std::string database_name(int32_t dbno);
// Sets insert 1 to the database's name.
void name_database(int32_t dbno);

}  // namespace krv
