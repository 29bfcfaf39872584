#pragma once
// The value-style reading of the kernel's error list, and the database number
// of an element reference.
// Implemented in value_errors.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The low 13 bits of the reference's first word; no kernel call.
int32_t db_get_dbno_from_reference(std::span<const int32_t, 2> reference, int32_t& dbno);

// The number of entries; also starts the reading of the list again.
int32_t db_get_number_of_errors(int32_t& number);
// Past the end: reference 0/0 and error -1.
int32_t db_get_next_error(std::span<int32_t, 2> reference, int32_t& error);
int32_t db_get_next_claim_error(std::span<int32_t, 2> reference, int32_t& error,
                                int32_t& claim_value);

}  // namespace krv
