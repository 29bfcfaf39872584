#pragma once
// The scope actions of the loops over arrays and gadgets (42, 44 to 46, 48
// and 67), and the $-substitution of a scope's lines.
// The actions are implemented in array_loop_actions.cpp; the substitution in
// substitution/line_substitution.cpp.
#include <cstdint>
#include <span>

namespace krv {

class ZEKScope;

void zek_scope_action(ZEKScope& scope, int32_t action);
// Substitutes the variables of the line in place, within its capacity;
// answers the new length.
int32_t zek_substitute_variables(ZEKScope& scope, std::span<int32_t> line, int32_t length);

}  // namespace krv
