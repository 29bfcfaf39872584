#pragma once
// The inter-database macros: the changes of a session that other databases
// must follow, written out at savework and at the end of the module, and the
// macro work file that collects them while the module runs.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Writes the collected inter-database macros.
void MACROS();
// Opens the macro work file afresh for writing; ends reading it and deletes it.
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

// Until the macros are built, the number of each call.
struct InterDatabaseMacroCalls {
    int32_t written = 0;
    int32_t reopened = 0;
    int32_t ended = 0;
};
InterDatabaseMacroCalls& interdb_macro_calls();

}  // namespace krv
