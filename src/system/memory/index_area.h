#pragma once
// The memory area that holds every index table kept in an element.
#include <cstdint>

namespace krv {

// The remembered index-table area; 0 while none is chosen.
struct IndexTableArea {
    int32_t area = 0;
};
IndexTableArea& index_table_area();

// Chooses the area for new tables: nothing when one is remembered already;
// else a non-zero area is adopted, and 0 creates a plain area tagged
// "Zezave/DXINIT" (status 1 when it cannot be created).
void DXINIT(int32_t area, int32_t& status);

}  // namespace krv
