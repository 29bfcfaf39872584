#pragma once
// The routine layer's door to the project object: opening, creating, closing
// and finishing the project, a second project's administration database
// beside the first, the switch to another location's system database, the
// expunge of all databases and the schema files.
//
// Members with a flag answer 0, or 1 once the project's message is on the
// error output (PLZCRE: 494). Members with a logical result answer -1 or 0
// and leave a failure in the system bridge message (system_bridges.h).
// Three-word project codes hold one character in the low byte of each word.
// Implemented in project_bridges.cpp, second_project_bridges.cpp and
// location_bridges.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Opens (PRJOPN) or creates (PRJCRE) the project of the first three
// characters of the code.
void PRJOPN(std::string_view project, int32_t& flag);
void PRJCRE(std::string_view project, int32_t& flag);
// Closes the project and clears the project code.
void PRJCLS();
// Ends the project with its user: the slot given back, the project closed.
void PRJFIN();

// Another project's multi-location database when that project has one, else
// its system database, beside the current project's.
void PGSBEG(std::span<const int32_t, 3> project, int32_t& flag);
// Another project's system database (PBEGIN) or comms database (QBEGIN).
void PBEGIN(std::span<const int32_t, 3> project, int32_t& flag);
void QBEGIN(std::span<const int32_t, 3> project, int32_t& flag);
// Another location's system database beside the current one.
void RSBEGN(std::span<const int32_t, 2> location, int32_t& flag);
// Back to the current project's own databases.
void PBEND();

// Switches the session to the system database of the location (PSWSYS) or
// back to its own (PSWEND); on success the current element is the world of
// the current database.
int32_t PSWSYS(std::span<const int32_t, 2> location, int32_t admin_read_only);
int32_t PSWEND();

// Creates the multi-location database's file.
void PLZCRE(int32_t& flag);
// Expunges every session from the shared databases.
int32_t XPGALL();
// Opens all schema files.
void SCHOPN();

}  // namespace krv
