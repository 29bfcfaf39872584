#pragma once
// The four scopes of a comparison run: everything, one reference sheet,
// one pipe, or the chunks around one labelled reference object; and the
// seed tests that restrict a sheet's and a pipe's chunks. Each entry point
// opens both graphs and their chunker contexts, runs the driver, writes
// the summary and releases everything; its status is always 0, failures
// show on the comparison log.
// Implemented in comparison_entry_points.cpp and scope_tests.cpp.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

void CDCMPA(int32_t database, int32_t& status);
void CDCMPS(int32_t database, std::string_view sheet, int32_t& status);
void CDCMPP(int32_t database, std::string_view pipe, int32_t& status);
void CDCMPL(int32_t database, std::string_view label, int32_t& status);

void CDSPRU(int32_t& object, std::array<int32_t, 2>& answer, int32_t& scope);
void CDPPRU(int32_t& object, std::array<int32_t, 2>& answer, int32_t& scope);

}  // namespace krv
