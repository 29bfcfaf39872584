#pragma once
// The routine layer's view of the thirteen database types: by the name code of
// the type word, over the one table the schema files are made from.
// Implemented in database_type_codes.cpp.
#include <cstdint>

namespace krv {

// The code for a type index outside 1 to 13.
inline constexpr int32_t kNoDatabaseTypeCode = 0;

// The type word's name code of type index (1 to 13), else kNoDatabaseTypeCode.
int32_t DTYPCD(int32_t index);
// The index of the first type with that name code, -1 when none.
int32_t DTYPNO(int32_t code);

// The value of trace flag n (0 for a number outside 1 to 50).
int32_t TRFLAG(int32_t flag);

}  // namespace krv
