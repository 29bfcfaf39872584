#pragma once
// Whether an attribute of the kernel's current element holds its default.
// Implemented in dbmodlib/default_test.cpp.
#include <cstdint>

namespace krv {

// True when the current element's attribute (a database attribute or a
// user-defined one) holds its default value.
bool LCHDFL(int32_t attribute);

}  // namespace krv
