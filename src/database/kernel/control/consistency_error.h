#pragma once
#include <cstdint>
#include <string_view>

namespace krv {

// Puts the text out after "INTERNAL CONSISTENCY ERROR:" and counts the report.
void db_report_consistency(std::string_view text);

// The reports since the kernel started, counted on through its finish.
int32_t db_consistency_reports();

// A kernel record that contradicts itself: error 406 with the formatted text,
// which is also put out after "INTERNAL CONSISTENCY ERROR:" so that the fault
// is seen even where the caller only passes the code on.
[[gnu::format(printf, 1, 2)]] void db_consistency_error(const char* format, ...);

// The code alone, for the checks of damaged pages that set it without the
// message put out.
inline constexpr int32_t kDbConsistencyError = 406;

}  // namespace krv
