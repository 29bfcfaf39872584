#pragma once
// Calls into the macro-language variable store for the graphics code, the
// macro-language objects and the undo records.
// Implemented in macro_value_calls.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// Runs the method of the first length characters of name on the variable of
// arguments[0], the other count - 1 tokens its arguments; true on success
// with the result's token.
bool zek_invoke_method(std::string_view name, int32_t length, std::span<const int32_t> arguments, int32_t count,
                       int32_t& result);
// The value of the token's variable; true when it exists and is set.
bool zek_value_as_string(int32_t token, std::string& text);
bool zek_value_as_real(int32_t token, double& value);

}  // namespace krv
