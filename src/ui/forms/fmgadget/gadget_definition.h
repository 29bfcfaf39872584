#pragma once
// Defining a gadget on the form being defined: the kind's element with the
// common words and strings, its member dictionary and its entry in the
// form's dictionary, and the finishing step that sizes and places it.
// Implemented in gadget_definition.cpp and gadget_layout.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Defines a gadget of the kind named name on the form; 0 for a name the
// form has already (two lines say so) or an unknown kind (one line).
int32_t FDFGAD(int32_t form, std::string_view name, int32_t kind);
// The common words and strings at their defaults, word 9 := colour.
void FZGDIN(int32_t gadget, int32_t colour);
// Creates the gadget's member dictionary (word 1) with its members.
int32_t FZAGDY(int32_t gadget);
// Sizes and places the gadget being defined; status 0, or 1 (x), 2 (y) or 3
// when its position had to be pulled to the form's edge.
int32_t FFIGDT(int32_t gadget);

}  // namespace krv
