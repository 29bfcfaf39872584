#pragma once
// The macro-language engine's variables as the routine layer reaches them: a
// variable, an array or an array element is named by a token (0: none).
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The token of element index of the array; 0 when the element is not set.
int32_t ZEKGET(int32_t array, int32_t index);

// The type name of the variable ("STRING" for a string), blank-padded.
void ZEKGTY(int32_t token, std::span<char> type);

// The string value, blank-padded and cut at the field, and its length; false
// when the variable is not set.
bool ZEKGSV(int32_t token, std::span<char> value, int32_t& length);

// Each set index of the array in ascending order with its element token; a
// call with reset starts again. False when no set element is left.
bool ZEKNAI(int32_t array, bool reset, int32_t& index, int32_t& element);

// Sets the string variable or array element that the descriptor names
// ("NAME" or "NAME[3]", blank-padded), creating it when missing; status 0 when
// done.
void ZEKSNV(std::string_view descriptor, std::string_view text, int32_t& status);

// The token of the variable of that name; 0 when there is none.
int32_t zek_variable_token(std::string_view name);

// Object variables. The token of the variable named by the first length
// characters of name, with its object type's name (blank-padded) and that
// name's length; 0 when there is none. The store knows no scopes: every
// variable is global.
int32_t ZEKGTO(std::string_view name, int32_t length, int32_t global, std::span<char> type, int32_t& type_length);
// Creates a variable of the object type and answers its token (0 when the
// name is empty or already names a variable).
int32_t ZEKCV(std::string_view name, int32_t length, std::string_view type, int32_t type_length, int32_t global);
// Sets a REAL member of an object variable.
void ZEKSOR(int32_t token, std::string_view member, int32_t length, double value);
// The REAL member's value; false when the variable or the member is not set.
bool zek_real_member(int32_t token, std::string_view member, double& value);

}  // namespace krv
