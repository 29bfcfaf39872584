#pragma once
// The operand types of the expression language: the types the compile
// actions keep on their type stack and the result types of finished
// expressions; and the data types of attributes with their mapping onto
// operand types.
// EXMAP is implemented in exprlib/.
#include <cstdint>

namespace krv {

namespace operand {
inline constexpr int32_t kLogical = 1;
inline constexpr int32_t kReal = 2;
inline constexpr int32_t kText = 3;
inline constexpr int32_t kReference = 4;
inline constexpr int32_t kPosition = 6;
inline constexpr int32_t kDirection = 7;
inline constexpr int32_t kOrientation = 8;
inline constexpr int32_t kVariable = 9;  // a macro variable whose type is not chosen yet
inline constexpr int32_t kRealArray = 10;
inline constexpr int32_t kLogicalArray = 11;
inline constexpr int32_t kReferenceArray = 12;
inline constexpr int32_t kIntegerArray = 13;
}  // namespace operand

// The data types of attributes as attribute operands name them.
namespace attribute_kind {
inline constexpr int32_t kInteger = 1;
inline constexpr int32_t kReal = 2;
inline constexpr int32_t kLogical = 3;
inline constexpr int32_t kText = 4;
inline constexpr int32_t kReference = 5;
inline constexpr int32_t kWord = 6;
inline constexpr int32_t kDirection = 7;
inline constexpr int32_t kPosition = 8;
inline constexpr int32_t kOrientation = 9;
}  // namespace attribute_kind

// The operand type of an attribute of the data type with count values
// selected (user_defined for a user-defined attribute); status 1 for a data
// type outside 1 to 9.
void EXMAP(bool user_defined, int32_t data_type, int32_t count, int32_t& operand_type, int32_t& status);

}  // namespace krv
