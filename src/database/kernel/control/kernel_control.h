#pragma once
// The kernel's control layer: configuration and start, finish, the user, the
// cache statistics and the report of an error left pending.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/kernel/control/control_record.h"
#include "database/kernel/interface/kernel_callbacks.h"

namespace krv {

// Configures the kernel: the trace switches from DB_TRACE, frame trampling
// from DB_TRAMPLE and always-merge from DB_MERGE; the user name (at most 44
// characters, else error 537) packed; the three callbacks stored; the
// parameters (count pairs of name code and value) checked, each against its
// limits; then the kernel started (db5_init). False with the kernel error set
// when any step fails; no layer is started then.
bool db5_configure(std::span<const int32_t> keys, std::span<const int32_t> values, int32_t count,
                   std::string_view user_name, int32_t user_number, DbTraceCallback trace,
                   DbPendingErrorCallback pending_error, DbDiscFullCallback disc_full);

// Starts the kernel with the user (word_count words of packed name) and the
// settings: the control record's areas, then layers 1 to 4 in turn. Stops at
// the first layer that fails, its error standing; 106 when memory runs out.
bool db5_init(std::span<const int32_t> user_words, int32_t word_count, int32_t user_number,
              const Db5Settings& settings);

// Releases the control record's areas and finishes layers 4, 3, 2 and 1.
void db5_finish();

// Replaces the user's name (word_count packed words) and number. More words
// than the name field holds fail with 537 and leave the user as it was.
bool db5_set_user(std::span<const int32_t> user_words, int32_t word_count, int32_t user_number);

// The counts since the previous call: how the current-element layer found
// elements (as current, on the current stack, in another stack, through the
// reference cache, the hard way) and how the page layer answered page
// requests (from a frame, from the file). All seven are then zeroed.
bool db5_get_statistics(std::span<int32_t, 5> element_counts, std::span<int32_t, 2> page_counts);

// The pending-error report, for a call that found an error nobody cleared:
// hands the five newest calls of the ring, newest first, to the pending-error
// callback and ends the process through SYEXIT, with "ABORT" when interface
// calls are traced and "ERROR" otherwise.
[[noreturn]] void db5_report_pending_error();

}  // namespace krv
