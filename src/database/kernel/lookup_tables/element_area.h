#pragma once
// The memory area that holds the schematic comparison's element lists and
// difference reports, made at each start of the comparison.
#include <cstdint>

namespace krv {

struct ZezaveElementArea {
    int32_t area = 0;  // the area's number; 0 before the first start
};

ZezaveElementArea& zezave_element_area();

// Makes a plain area tagged "Zezave/ELINIT" and keeps its number; status 0.
void ELINIT(int32_t& status);

}  // namespace krv
