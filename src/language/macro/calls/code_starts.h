#pragma once
// Starting the code of the macro library: a function called from an
// expression, a macro started by the input processor, a method written in the
// language, a form or object definition file read, and THIS bound to an
// object. Each start pushes a scope over the caller; the scope stack's bound
// refuses a start too deep with (46, 101) and pushes nothing.
// Implemented in function_calls.cpp, macro_starts.cpp, method_runs.cpp and
// definition_files.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

class ZEKVariable;

// Byte by byte, the single-byte case mapping.
std::string zek_lower_case(std::string_view text);
std::string zek_upper_case(std::string_view text);

// Pushes the function's scope to run before the caller's next step; a
// function not in the library leaves the (46, 58) ERROR as the call's
// result, nothing pending.
void zek_call_function(std::string_view name, std::span<const int32_t> arguments);
// 0 when the macro's scope was pushed, 7 when the file cannot be opened.
int32_t zek_start_macro(std::string_view file_name);
// The runner of every method written in the language: the method's result
// token, 0 for none, -1 when its body is not found.
int32_t zek_run_method(std::span<const int32_t> arguments, int32_t& count, int32_t& error);
// 0 when the form's file was read once, -1 when it is not found.
int32_t zek_load_form_file(std::string_view form_name);
// 0, or 7 when the file is not found or the form's constructor failed.
int32_t zek_show_form_file(std::string_view form_name);
// The local reference THIS to the variable in the current scope's store.
void zek_bind_this(ZEKVariable& variable);

// ---- Routine-layer entries ------------------------------------------------------------------
// The macro named by a text of one character per word.
int32_t ZEKMAC(std::span<const int32_t> name, int32_t length);
int32_t ZEKFRM(std::string_view form_name, int32_t length);
// 1 when the token names a variable of the current store, now THIS; else 0.
int32_t ZEKSTH(int32_t token);

}  // namespace krv
