#pragma once
// The spooling commands: the spooling options and their query, network
// spooling, the part-number and attached-point records of an element, and
// the spool, weld and joint tables written by hand.
// Implemented in spooling_options_command.cpp, spooling_options_query.cpp,
// network_spooling_command.cpp, part_record_command.cpp and
// table_set_command.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The action routines of the command graphs OPTSPL, QNSPOO, NETSPL, PTNSPL
// and TBLSET.
void OPTSPL(int32_t& step);
void QNSPOO(int32_t& step);
void NETSPL(int32_t& step);
void PTNSPL(int32_t& step);
void TBLSET(int32_t& step);

// Whether the table of the kind (a table kind of TABLESET) of the current
// database already holds the entry.
bool SPLDUP(int32_t kind, const std::array<int32_t, 2>& entry, int32_t tube_flag, int32_t value);

// Spoolnumber Per: 1 a pipe, 0 a spool drawing; the one option the spool
// engine does not keep.
int32_t spool_number_per();

}  // namespace krv
