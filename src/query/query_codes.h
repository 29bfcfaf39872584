#pragma once
// Words that the query actions and the value formatter share.
#include <cstddef>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// The status of a value that is not set.
inline constexpr int32_t kUnsetValue = 223;
// The module of the query messages (headings, angle and relation words).
inline constexpr int32_t kQueryMessageModule = 62;
// The flag of the element-name appenders that asks for the full name.
inline constexpr int32_t kFullNameFlag = 1;
// The dictionary property of an attribute's printed name.
inline constexpr int32_t kAttributeNameProperty = name_code("NAME");
// The most attributes a list of a type holds.
inline constexpr std::size_t kAttributeListRoom = 1000;
// Words of an element entry of a reference list: the reference, its type.
inline constexpr std::size_t kReferenceEntryWords = 3;

}  // namespace krv
