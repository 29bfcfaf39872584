#pragma once
// The four callbacks through which the kernel and its call frame reach the
// module: none until DCONFG installs them, and an absent one is never called.
// The frame calls the error and trace callbacks; the kernel calls the trace,
// pending-error and disc-full callbacks, reading them from this one record.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// A failing interface call (or db_clear_error with code 0): the operation's
// name in a 32-character blank-padded field, the name's own length (at most
// the field's) and the current element recorded for the call (-1/-1 from
// db_clear_error).
using DbErrorCallback = void (*)(int32_t code, std::string_view name_field, int32_t name_length,
                                 std::span<const int32_t, 2> reference);

// A trace line: phase 1 at entry (the operation's or kernel function's name and
// the current element), 2 at exit (" " and the error code in the first word),
// 3 for a kernel message (the message text and no data).
using DbTraceCallback = void (*)(int32_t phase, std::string_view text,
                                 std::span<const int32_t> data);

// The pending-error report: the five newest calls, newest first, as five
// 32-character name fields in one text, the field width, and their five
// current-element references as ten words. The process ends after it returns.
using DbPendingErrorCallback = void (*)(int32_t code, std::string_view names, int32_t name_width,
                                        std::span<const int32_t, 10> references);

// A database file could not be written because the disc is full.
using DbDiscFullCallback = void (*)(int32_t file_token);

struct DbCallbacks {
    DbErrorCallback db_error_callback = nullptr;
    DbTraceCallback db_trace_callback = nullptr;
    DbPendingErrorCallback db_pending_error_callback = nullptr;
    DbDiscFullCallback db_disc_full_callback = nullptr;
};

// Plain pointers that need no construction, so the frame can read them from
// the first call of the process on.
inline DbCallbacks& db_callbacks() {
    static constinit DbCallbacks record{};
    return record;
}

}  // namespace krv
