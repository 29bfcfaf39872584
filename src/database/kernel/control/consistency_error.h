#pragma once

namespace krv {

// A kernel record that contradicts itself: error 406 with the formatted text,
// which is also put out after "INTERNAL CONSISTENCY ERROR:" so that the fault
// is seen even where the caller only passes the code on.
[[gnu::format(printf, 1, 2)]] void db_consistency_error(const char* format, ...);

}  // namespace krv
