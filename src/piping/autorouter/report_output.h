#pragma once
// How the auto-router speaks: numbered messages of its own module, routine-
// layer statuses, fixed debug texts for internal errors (numbers from 850
// up, shown only while debug output is on) and the test of its debug bits.
// Router messages also go as lines to the channel "REPORT" while the
// router's report setting is on.
// Implemented in report_output.cpp.
#include <cstdint>
#include <string_view>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

namespace krv {

inline constexpr int kAutorouterMessageModule = 61;
inline constexpr int kRoutineStatusModule = 2;
// Router message numbers from here up carry a fixed debug text of their own.
inline constexpr int kFirstDebugMessage = 850;

// The debug bits the router tests.
inline constexpr int kDebugBranchDump = 1;
inline constexpr int kDebugConnectionLines = 4;
inline constexpr int kDebugMethodTrace = 6;
inline constexpr int kDebugGraphicsUpdate = 8;
inline constexpr int kDebugProgress = 10;

// The value of trace flag 21 when the current run was made (a shared record).
int32_t& rr_debugFlags();

// Bit (number modulo 32) of the debug flags.
bool rr_isDebugBitSet(int bit);

void rr_reportToChannel(const MR_Message& message);
void rr_reportError(const MR_Message& message);
// Shown only on the report channel; null elements give no insert. The
// label is for the caller's reader only.
void rr_reportInfo(int number, std::string_view label, DB_Element first, DB_Element second);
void rr_reportInfoReal(int number, std::string_view label, const DB_Element& element, double value);
// Below 850 an error message with the element inserts; from 850 up the label
// on the error stream while debug output is on, and nothing else.
void rr_reportMessage(int number, std::string_view label, DB_Element first = DB_Element(),
                      DB_Element second = DB_Element());
// The same with an integer insert; its debug label goes to the standard output.
void rr_reportMessageInt(int number, std::string_view label, int value, DB_Element first = DB_Element(),
                         DB_Element second = DB_Element());
// A routine-layer status as message (2, status) with the inserts the routine
// left in the shared message.
void rr_reportStatus(int status, std::string_view label);

void rr_traceEnter(std::string_view method);
void rr_traceExit(std::string_view method);

// A debug line on the error stream, written only while the bit is set.
void rr_debugLine(int bit, std::string_view line);

}  // namespace krv
