#pragma once
// The queries of macro-language variables (one, every local or global one,
// the numbered ones) and of positions and directions in a chosen frame, and
// the two lists handed to expressions: the undo marks' texts and the
// components a specification choice returns.
// Implemented in queryact/variable_queries.cpp, queryact/position_queries.cpp
// and query/variable_texts.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// Actions: QVAR 1 the numbered variable of the integer token, 4 the
// expression's value, 5 every local variable, 6 every global one. QPOS and
// QDIR: 1 the frame is the owner, 2 the identified element; QPOS 3 and QDIR
// 3 the command's position or direction in the frame, QPOS 4 the current
// element's position. VARMAC an ARRAY of the undo marks' texts, VARSEL 1 to
// 4 the specification choice's components, each pushed on "EXPRSN".
void QVAR(int32_t& step);
void QPOS(int32_t& step);
void QDIR(int32_t& step);
void VARMAC(int32_t& step);
void VARSEL(int32_t& step);

// "Var n " (display mode only) and the value of the global STRING Vn, or
// "unset"; a new line.
void QVARN(int32_t n);
// Every local or global variable with its name and description; "None".
void QNVARA(bool global);
// One variable's description ending with a new line; full lists an array's
// elements and an object's members. False when it abandoned the command.
bool QNVAR(bool full, int32_t token, std::string_view type);
// The type name of the token's variable, without its padding.
std::string variable_type_name(int32_t token);

}  // namespace krv
