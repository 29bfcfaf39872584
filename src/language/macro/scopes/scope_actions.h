#pragma once
// The scope actions of the macro-language syntax that the dispatchers hand
// on (definitions, arguments, returns, on-error modes, the macro library, the
// engine's own commands, loops over arrays and gadgets), and the
// $-substitution of a scope's lines.
// The actions are implemented in pending.cpp (not built: an action says so
// and abandons its command); the substitution in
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
