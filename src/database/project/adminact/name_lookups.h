#pragma once
// Finding the databases and MDBs that an administration command names. Each
// lookup turns the typed name into its stored form (sysdblib/name_forms.h),
// finds it through the name table and checks the element's type; a miss is
// reported at once (39/4 for a database, with the name, 39/3 for an MDB).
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

}  // namespace krv
