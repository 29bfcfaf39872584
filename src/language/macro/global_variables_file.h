#pragma once
// The macro language's global variables written to and read back from an
// open sequential binary file, after the forms that the forms save puts in
// front of them. Tokens keep their saved numbers, so tokens stored inside
// restored values and in the forms store stay valid.
// Implemented in varstore/global_save.cpp and varstore/global_restore.cpp.
#include <cstdint>

#include "language/macro/variable/saved_record.h"

namespace krv {

// What ZEKRGV answers.
namespace global_restore {
inline constexpr int32_t done = 0;
inline constexpr int32_t refused = 1;      // a function scope is running: (46, 90) raised
inline constexpr int32_t unreadable = 2;   // the file ends early or cannot be read
inline constexpr int32_t invalid = 3;      // a name, type, value or token breaks the engine's rules
}  // namespace global_restore


// Writes the global variables; refused with (46, 90), writing nothing, while
// a function scope is on the scope stack. The pending, saved and public
// errors are released first. False when refused or when a write failed.
bool ZEKSGV(int32_t token);

// Reads the global variables back. The whole block is read and checked
// before anything changes: a refusal leaves every variable as it was. On
// success the live globals are replaced and local variables whose tokens a
// restored global now has are given new ones.
int32_t ZEKRGV(int32_t token);

}  // namespace krv
