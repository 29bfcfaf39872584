#pragma once
// The texts of difference reports: an object with its reasons, the whole
// report of an unmatched chunk, the heading of a chunk pair's report and
// the label and count lines they share.
// Implemented in difference_reasons.cpp and portion_texts.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

void CDREAS(int32_t object, int32_t report, std::string_view side, int32_t& status);
void CDUNRF(int32_t chunk, std::string_view seed, int32_t& report, int32_t& status);
void CDUNTG(int32_t chunk, std::string_view seed, int32_t& report, int32_t& status);
void CDHEAD(int32_t ref_chunk, int32_t target_chunk, int32_t report, int32_t& status);
void CDLABL(int32_t chunk, int32_t report, int32_t& status);
void CDCNTS(std::string_view prefix, int32_t chunk, int32_t report, int32_t& status);
void CDALRF(int32_t chunk, int32_t report, int32_t& status);
void CDALTG(int32_t chunk, int32_t report, int32_t& status);

// The display names of the two sides, trimmed.
std::string_view reference_name();
std::string_view model_name();

}  // namespace krv
