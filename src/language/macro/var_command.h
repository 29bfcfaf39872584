#pragma once
// The VAR command's actions: the values it collects (VVALS), the line it
// reads from the terminal (VQNVRD) and its assignments (VARSET). The target
// is the identification that VARID (variable_names.h) keeps. Each action takes the step its graph records.
// Implemented in varutil/.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// What the forms layer lends the VAR command, installed at start-up (the
// forms stand above the engine): the names of the current form and gadget
// (64 characters at most, empty when there is none), and a gadget's value
// set from a text, with the forms layer's status (0 done).
struct VarFormServices {
    void (*current_names)(std::string& form, std::string& gadget) = nullptr;
    int32_t (*set_gadget_value)(std::string_view form, std::string_view gadget, std::string_view text) = nullptr;
};
VarFormServices& var_form_services();

// What the query layer lends the VAR command's array forms, installed at
// start-up (the queries stand above the engine): the selection compiled last
// evaluated into its elements' references and types (status 0, or the
// failing lookup's message number), and a compiled expression's value for
// the current element as its query text, at most 256 characters (status 0,
// 223 for no value, or the evaluation's error).
struct VarQueryServices {
    int32_t (*evaluate_selection)(std::vector<std::array<int32_t, 3>>& elements) = nullptr;
    int32_t (*evaluate_expression)(std::span<const int32_t> code, int32_t type, bool tube, std::string& text) = nullptr;
};
VarQueryServices& var_query_services();

// The array forms of VAR: a selection's elements, an expression's values
// over a selection or an array, attribute names, dictionary properties and
// result type names, each a STRING element of the target array.
void VARARR(int32_t& step);

// Puts the query buffer's text (at most 256 characters, trimmed, one final
// new line dropped) into the gadget of the form; status 0 or the forms
// layer's, 1 when no forms layer is installed.
void VQUGDT(std::string_view form, std::string_view gadget, int32_t& status);

void VVALS(int32_t& step);
// The line typed at "Enter variable: " (at most 120 characters) into the
// counted text (word 0 the count); refused in graphics mode with (41, 366).
void VQNVRD(std::span<int32_t> value);
void VARSET(int32_t& step);

}  // namespace krv
