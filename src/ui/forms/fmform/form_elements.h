#pragma once
// Form elements: creating a form's element and its member dictionary, the
// sorted list of defined forms and lookup by name, and the current form of
// the forms context stack.
// Implemented in form_elements.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Creates the element of a form named name (27 words and 9 strings with the
// form's defaults) as a child of the forms root, its handle entered in the
// root's sorted list.
void FFCREZ(std::string_view name, int32_t& form);
// Creates the form's member dictionary (word 1) with the form's members.
void FZAFDY(int32_t form, int32_t& dictionary);
// The form of that name (the whole text is the name): status and handle.
bool VUFRNM(std::string_view name, int32_t& form);
int32_t FZFRNM(std::string_view name);
// Sorted search of a list of handles by their string `string_number`:
// shorter names first, then the texts blank-padded, byte by byte. index is
// the entry found or the insertion point.
void FZNSCH(int32_t list, std::string_view text, int32_t string_number, bool& found, int32_t& index);
// The top entry of the forms context stack; (0, 0) when it is empty.
void FQUCFM(int32_t& form, int32_t& gadget);

}  // namespace krv
