#pragma once
// The errors of the value operations: ERROR objects of module 2 that travel
// as values through an expression, the standard ones built with their
// inserts, and the abandon of a statement.
// Implemented in zizoz/value_errors.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// A new ERROR object for the message, its alert on; its token.
int32_t NXERR(int32_t module, int32_t message);
// (2, 754): operand at position of the method name has no value.
int32_t NXERUS(int32_t position, std::string_view name, int32_t length);
// (2, 753): neither operand of name has a value.
int32_t NXERBT(std::string_view name, int32_t length);
// (2, 779) naming the method's signature "<type>.name(<type>,...)", and
// (2, 780) the function's "name(<type>,...)"; at most 256 characters.
int32_t NXERNM(std::string_view name, int32_t length, std::span<const int32_t> tokens, int32_t count);
int32_t NXERNF(std::string_view name, int32_t length, std::span<const int32_t> tokens, int32_t count);
// The statement's new variables deleted, the error made pending and the
// command action abandoned.
void NXABRT(int32_t error);

}  // namespace krv
