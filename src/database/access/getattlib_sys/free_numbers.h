#pragma once
// The next number free both as a database number and as a file number.
// Implemented in free_numbers.cpp.
#include <cstdint>

namespace krv::system_family {

// False when either kind has no free number, or none free as both is found
// up to the highest number tried.
bool next_common_free_number(int32_t& number);

}  // namespace krv::system_family
