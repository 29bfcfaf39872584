#pragma once
// The two words of a reference, as the routine layer takes them.
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"

inline std::span<const int32_t, 2> reference_words(const DB_Ref& reference) {
    return std::span<const int32_t, 2>(reference.asPointer(), 2);
}
