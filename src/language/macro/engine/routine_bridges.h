#pragma once
// The thin bridges through which the engine calls the routine layer: each
// forwards its arguments and result unchanged.
// Implemented in routine_bridges.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The value of the last parsed expression as a variable of the type (NXRES).
bool zek_function_result(std::string_view type_name, int32_t& token);
// Whether the error only means that there is no value (NXUNDF).
bool zek_is_undefined_error(int32_t error);
// The number of the line being run, less one, for the input processor.
void zek_set_line_number(int32_t line);
// The integer value of the current token.
int32_t zek_token_integer();

}  // namespace krv
