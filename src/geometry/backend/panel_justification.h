#pragma once
// Where a panel's plate lies against its loop. The loop's justification
// word puts the plate's middle on the loop (CENT, UCEN, DCEN) or its top
// (TOP, UTOP, DTOP); any other word leaves its bottom there. Panel solids,
// their boxes and the origins of panel fittings all take the plate from
// here.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// How far below the loop the plate's bottom lies: the negated half or whole
// thickness, or 0.
constexpr float plate_bottom_offset(int32_t justification, float thickness) {
    switch (justification) {
        case name_code("CENT"):
        case name_code("UCEN"):
        case name_code("DCEN"):
            return -thickness / 2.0F;
        case name_code("TOP"):
        case name_code("UTOP"):
        case name_code("DTOP"):
            return -thickness;
        default:
            return 0.0F;
    }
}

}  // namespace krv
