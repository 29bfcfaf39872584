#pragma once
// The assignment of a value to an element attribute through a DBATT handle:
// the value becomes a command of the command language, run with the element
// current, so the attribute changes exactly as if the command were typed.
// Implemented in dbatt/zek_dbatt.cpp.
#include <cstdint>
#include <span>

namespace krv {

// arguments[0] the DBATT (or DBARRATT) variable, arguments[1] the value.
// Every failure has been reported when it returns; it answers 0 (an
// assignment gives no result).
int32_t zek_dbatt_assign(std::span<const int32_t> arguments, int32_t count);

}  // namespace krv
