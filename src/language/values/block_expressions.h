#pragma once
// The expression of a BLOCK read as its evaluation reads it, without running
// it: a text that a caller keeps for later evaluation is compiled when it is
// given. Implemented in zizoz/block_methods.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Reads the expression through the command graphs with the actions off, so
// that no operand is fetched and nothing of it runs; 0 when it compiles,
// otherwise the status of the failure, whose message is given.
int32_t compile_block_expression(std::string_view expression);

}  // namespace krv
