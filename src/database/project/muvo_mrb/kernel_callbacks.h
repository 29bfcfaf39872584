#pragma once
// The four routines through which the kernel calls back into the module, and
// their shared state. The error callback keeps KERROR in step with every
// reported kernel call and writes a detailed report of the serious failures
// to the log; the pending-error callback reports a failure that no caller
// cleared and ends the process; the trace callback shows kernel calls on the
// tracer; the disc-full callback asks for space.
// Implemented in kernel_error_reports.cpp, kernel_trace_callback.cpp and
// disc_full_prompt.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

struct KernelCallbackState {
    bool report_guard = true;   // false while a report is written, so it does not report itself
    int32_t call_counter = 0;   // error callbacks so far
    bool traceback_hint_given = false;
    // What the trace callback showed last, so that a repeated element is not
    // described again, and where its text line stands.
    std::array<int32_t, 2> last_traced_reference{};
    std::size_t trace_column = 0;
    // The administration databases (8188 to 8191) whose damage was told.
    std::array<bool, 4> damage_told{};
};
KernelCallbackState& kernel_callback_state();

// A kernel call failed (or the error was cleared, code 0).
void DBERRC(int32_t code, std::string_view name_field, int32_t name_length, std::span<const int32_t, 2> reference);
// An error was still pending at the next kernel call: the report on the
// MESSAGE channel, then the fatal exit. The five newest calls come newest
// first, name_width characters each.
void DBFATL(int32_t code, std::string_view names, int32_t name_width, std::span<const int32_t, 10> references);
// Phase 1 enters the named routine (with the element in data when it has
// one), 2 leaves it (the error code in data[0]), 3 adds text to the line.
void DBTRCC(int32_t phase, std::string_view text, std::span<const int32_t> data);
// A database file cannot be written because the disc is full.
void DBFULL(int32_t file_token);
// A page or record of the database failed one of the kernel's checks: an
// administration database is named as damaged, once a process.
void DBDAMG(int32_t dbno);

// The text as a line of the current channel and, when not blank, of the log.
void DBLINE(std::string_view text);

// The element of a reference as the reports show it: "=a/b", the type, the
// name or " [no name]", the database and its number; " [illegal refno]"
// when it cannot be reached. The kernel's current element and error state are
// as they were afterwards.
std::string describe_kernel_element(std::span<const int32_t, 2> reference, bool with_database_name);

}  // namespace krv
