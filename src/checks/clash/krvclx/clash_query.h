#pragma once
// The clash query: one answer a step of QUERY CLASH, from the settings, the
// element lists, the check volume, the last check's totals and one clash of
// the clash list by its number.
// Implemented in clash_query.cpp and clash_lookup.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The clash kept from the last clash-number step.
struct QueriedClash {
    std::array<int32_t, 2> clasher{};
    bool clasherTube = false;
    std::array<int32_t, 2> clashee{};
    bool clasheeTube = false;
    int32_t code = 0;
    std::array<float, 3> position{};
};
QueriedClash& queried_clash();

void QCLAS(int32_t& step);

// The clash of the clash list with the number; status 0 when found, else 1.
void CLQURY(int32_t number, std::span<int32_t, 2> clasher, bool& clasher_tube, std::span<int32_t, 2> clashee,
            bool& clashee_tube, int32_t& code, std::span<float, 3> position, int32_t& status);

}  // namespace krv
