#pragma once
// What the router's commands take from the command line and give back into
// macro-language variables. Implemented in router_command_values.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krv {

// Prints the status and abandons the command.
void abandon_with(int32_t status);

// True when the current element is of one of the types; else (73, 3) and
// the command is abandoned.
bool current_element_is(std::span<const int32_t> types);

// The command's compiled selection or expression, its length word first;
// empty, with the status printed and the command abandoned, when there is
// none.
std::vector<int32_t> command_selection();
std::vector<int32_t> command_expression();

// The array variable the command names, prepared to be filled from the
// element it names: a whole variable is made afresh from element 1, a
// missing one is made empty. False when it cannot be had.
bool prepared_array(std::vector<int32_t>& descriptor);
// The text into the variable's element the descriptor names, which then
// names the next one. False when it cannot be stored.
bool store_text(std::vector<int32_t>& descriptor, const std::string& text);

}  // namespace krv
