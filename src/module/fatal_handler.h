#pragma once
// The module's handlers of unrecoverable errors in the libraries below it:
// the memory-area manager's fatal handler, plugged by the start-up as the
// default handler of every memory area, and the graphics kernel's error
// callback.
// Implemented in krvmain/memory_area_fatal.cpp, krvmain/graphics_kernel_errors.cpp
// and krvmain/fatal_end.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Closes the fonts, reports the manager's message, logs the failure and asks
// whether to save the work before the module ends ("Fatal KESTRO Error" when
// it ends the process). It never returns to the failing routine.
[[noreturn]] void FATSPL(int32_t routine, int32_t error, std::string_view message);
// The question both fatal handlers end with, asked on the terminal: Y (or y)
// leaves the module through MVTERM, saving when the MDB holds unsaved
// changes; A (or a) ends the process with a traceback; FIN ends it at once;
// any other reply leaves the module unsaved when there is unsaved work and
// otherwise ends the process. The process ends with exit_text when no module
// takes the user over.
[[noreturn]] void fatal_save_question(std::string_view exit_text);

// The graphics kernel's error callback: the routine names of its report
// (name_width characters each), the index of the current entry (the one
// that names the routine concerned), the number of entries and their (error
// code, severity) pairs. A fatal last pair ends the module through FATGTI; the
// others are reported on "DEBUG" while reports are on, or graphics debugging
// (bit value 8 of the segment-graphics trace flag) is: warnings only with
// graphics debugging.
void GKERRS(std::span<const char> names, int32_t name_width, int32_t index, int32_t count,
            std::span<const int32_t> pairs);
// The kernel's fatal handler: closes the fonts, tells the error and asks
// the fatal question ("Fatal BALDUN Error" when it ends the process).
[[noreturn]] void FATGTI(std::span<const char> names, int32_t name_width, int32_t index,
                         std::span<const int32_t> pairs, int32_t count);
// Reports of the kernel's errors on "DEBUG" on or off; on also forgets the
// last error's code.
void set_kernel_error_reports(bool on);
// The code of the last reported error that was more than a warning (0: none
// since the last report).
int32_t last_kernel_error_code();

}  // namespace krv
