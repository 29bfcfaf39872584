#pragma once
// The module's handlers of unrecoverable errors in the libraries below it:
// the memory-area manager's fatal handler, plugged by the start-up as the
// default handler of every memory area, and the graphics kernel's error
// callback.
// FATSPL is implemented in pending.cpp; the kernel's handlers in
// krvmain/graphics_kernel_errors.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Reports the manager's message and ends the program with "Fatal KESTRO
// Error". It never returns to the failing routine.
[[noreturn]] void FATSPL(int32_t routine, int32_t error, std::string_view message);

// The graphics kernel's error callback: the routine names of its report
// (name_width characters each), the index of the current entry (the one
// that names the routine concerned), the number of entries and their (error
// code, severity) pairs. A fatal last pair ends the module through FATGTI; the
// others are reported on "DEBUG" while reports are on, or graphics debugging
// (bit value 8 of the segment-graphics trace flag) is: warnings only with
// graphics debugging.
void GKERRS(std::span<const char> names, int32_t name_width, int32_t index, int32_t count,
            std::span<const int32_t> pairs);
// The kernel's fatal handler: closes the fonts, tells the error and ends the
// program with "Fatal BALDUN Error".
[[noreturn]] void FATGTI(std::span<const char> names, int32_t name_width, int32_t index,
                         std::span<const int32_t> pairs, int32_t count);
// Reports of the kernel's errors on "DEBUG" on or off; on also forgets the
// last error's code.
void set_kernel_error_reports(bool on);
// The code of the last reported error that was more than a warning (0: none
// since the last report).
int32_t last_kernel_error_code();

}  // namespace krv
