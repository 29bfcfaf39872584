#pragma once
// Finding the users, teams, databases, MDBs and modules that an
// administration command names. Each
// lookup turns the typed name into its stored form (sysdblib/name_forms.h),
// finds it through the name table and checks the element's type; a miss is
// reported at once (39/4 for a database, with the name, 39/3 for an MDB, 39/7
// for a user, 39/5 for a team, 39/8 for a module).
// The kernel's current element is left as it was.
// Implemented in name_lookups.cpp.
#include <cstdint>
#include <span>

#include "database/project/sysdblib/session_values.h"

namespace krv {

// The database that DBNAM assembled; abandons the command when there is none.
bool CHDB(ElementWords& database);
// As CHDB, the multi-location database searched first when the project is
// multi-location.
bool CHPDB(bool multi_location, ElementWords& database);
// The lookup of CHPDB without the abandon.
bool CHPDBX(bool multi_location, ElementWords& database);
// The MDB of the command's name token.
bool CHMDB(ElementWords& mdb);
// The MDB of the name (one character a word), as typed.
bool CHMDB2(std::span<const int32_t> name, int32_t length, ElementWords& mdb);
// The user of the command's word token.
bool CHUSR(ElementWords& user);
// The team of the command's word token; in a multi-location project the
// multi-location database holds the teams.
bool CHTEAM(ElementWords& team);
// The module of the command's word token.
bool CHMODU(ElementWords& module);
// The module of the word (one character a word), "*" appended.
bool CHMODN(std::span<const int32_t> name, int32_t length, ElementWords& module);
// Makes the module element of that number under the status element's module
// list current; status non-zero (nothing moved) when there is none.
void CHMODI(int32_t number, int32_t& status);

}  // namespace krv
