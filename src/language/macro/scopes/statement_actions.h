#pragma once
// The scope actions of the statements that declare functions, methods and
// object types, bind arguments, return, raise and set aside errors and choose
// the on-error mode, and of the engine's own commands.
// Implemented in definition_actions.cpp, return_actions.cpp and
// command_actions.cpp.
#include <cstdint>
#include <string>

namespace krv {

class ZEKFileScope;
class ZEKScope;

// Function headers (49, 51 to 54), method headers and ends (70 to 75),
// qualified names (97).
void zek_header_action(ZEKFileScope& scope, int32_t action);
// Returns, on-error modes and user errors (20, 21, 30 to 32, 38 to 40, 43, 47).
void zek_return_action(ZEKFileScope& scope, int32_t action);
// The engine's commands (55 to 58, 60 to 64, 66), loading definitions (77,
// 78) and object definitions (100 to 102).
void zek_command_action(ZEKScope& scope, int32_t action);

// The tokens of the statement: a word (upper case), a variable name without
// its exclamation marks, a member name without its point, a name with its
// slash, a quoted text.
std::string zek_statement_word();
std::string zek_statement_variable();
std::string zek_statement_member();
std::string zek_statement_name();
std::string zek_statement_text();

}  // namespace krv
