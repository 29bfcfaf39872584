#pragma once
// The actions of the macro-expression graphs: each works at once on the
// engine's named stacks of the current store while the line is parsed.
// "EXPRSN" holds operands, argument counts and names, "HANOI" finished
// sub-expressions, "NEWVARS" the variables a statement created and
// "OBJECTSTATUS" whether a named variable or element that does not exist
// may be created. A step an action does not list abandons the statement
// with (2, 160).
// Implemented in zizoz/expression_actions.cpp, zizoz/operator_actions.cpp,
// zizoz/object_actions.cpp and zizoz/assignment_actions.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

void NXEXP(int32_t& step);
void NXCONS(int32_t& step);
void NXARGS(int32_t& step);
void NXOP(int32_t& step);
void NXFUNC(int32_t& step);
void NXOBJ(int32_t& step);
// Assignment and call statements.
void NXASGN(int32_t& step);

// Pops count operands of "EXPRSN" into tokens, the leftmost first (count -1:
// the argument count on top says how many, and count becomes it). False
// when one is an ERROR, with the leftmost real error, or failing that the
// leftmost no-value error.
bool NXUNPK(int32_t& count, std::span<int32_t> tokens, int32_t& error);

// The method-call step's call once its operands are off the stack: method
// on the object, whose arguments are tokens[1] .. tokens[count] (tokens[0]
// takes the object); unpack_error is the unpacking's error, 0 when every
// argument came. Answers the result's token, an ERROR's on failure.
int32_t nx_call_method(std::string_view method, int32_t object, std::span<int32_t> tokens, int32_t count,
                       int32_t unpack_error);
// The assignment step's copy of a usable source's value to a usable target:
// the statement abandoned with its error when it cannot be made.
void nx_copy_to_target(int32_t target, int32_t source);

// The most operands one unpacking takes.
inline constexpr int32_t kNxMostOperands = 64;

}  // namespace krv
