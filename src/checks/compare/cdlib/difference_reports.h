#pragma once
// Difference reports: heading lines and, for each side ("REF" the
// reference side, "TARGET" the model side), numbered entries of lines
// describing one object each; and the three writers that print a report to
// the comparison log: unmatched, mismatch and correctly matched.
// Implemented in difference_reports.cpp and report_writers.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kReportLineLength = 512;
using ReportLabel = std::array<char, kReportLineLength>;

void CRCREA(int32_t& report, int32_t& status);
void CRFREE(int32_t report, int32_t& status);
void CRADDE(int32_t report, std::string_view side, std::span<const int32_t, 2> element, int32_t& status);
void CRADDL(int32_t report, std::string_view side, int32_t entry, std::string_view text, int32_t& status);
void CRNENT(int32_t report, std::string_view side, int32_t& count, int32_t& status);
void CRNTHE(int32_t report, std::string_view side, int32_t n, int32_t& entry, int32_t& status);
void CRLINE(std::string_view text, int32_t& status);
void CRLABL(std::string_view text, ReportLabel& label, int32_t& width, int32_t& status);
void CRLINS(const ReportLabel& label, int32_t width, int32_t element, int32_t& status);
void CRWUNM(int32_t report, int32_t& status);
void CRWMIS(int32_t report, int32_t& status);
void CRWMAT(int32_t report, int32_t& status);

}  // namespace krv
