#pragma once
// The inter-database macros: the changes of a session that other databases
// must follow, written out at savework and at the end of the module, and the
// macro work file that collects them while the module runs (the connection
// work file, where the structural modelling code appends its deferred
// changes).
// Implemented in krvcases/interdb_macros.cpp and interdb_macro_number.cpp.
#include <cstdint>

namespace krv {

// Turns the records of the macro work file into inter-database macros: one
// command file per pair of databases, each ended by "$." and registered in
// the communications database. The work file is left attached for reading.
void MACROS();
// Opens the macro work file afresh for writing, its records dropped; ends
// reading it and deletes it.
void macro_work_file_reopen();
void macro_work_file_end();
// The file token of the macro work file; 0 while none is open.
int32_t macro_work_file_token();

// The number of the inter-database macro waiting to be run; false when none
// is pending.
bool pending_interdb_macro(int32_t& number);
// The number the inter-database macro command allocated last, 0 for none (a
// shared record; implemented in interdb_macro_number.cpp).
int32_t& interdb_macro_number();

}  // namespace krv
