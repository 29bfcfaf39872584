#pragma once
// Defining a form: the definition opened by FDFFRM (the form's element, its
// macro-language object, dictionary and user data) and finished by FFIFRM
// (the form fitted around its gadgets), and a form loaded on demand from
// its definition file.
// Implemented in form_definition.cpp and form_loading.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// FFIFRM results: bit values of a form wider or taller than the screen.
inline constexpr int32_t kFormTooWide = 1;
inline constexpr int32_t kFormTooTall = 2;

// A global object of the type that macros may not delete, standing for the
// forms element (member ELT); 0 when it cannot be made (its type is not
// defined, the name is taken by another type).
int32_t make_held_object(std::string_view name, std::string_view type, int32_t element);
// Opens the definition of a form of that name; form 0 and nothing changed
// while another definition is open.
void FDFFRM(std::string_view name, int32_t& form);
// Finishes it: the size fitted around the content, a dialog pulled inside
// the screen, views tied to their gadgets; result 0, or kFormTooWide and
// kFormTooTall added.
void FFIFRM(int32_t form, int32_t& result);
// Drops the definition left open by a command that was abandoned: the form
// half defined is deleted and no definition is open; nothing otherwise.
void abandon_form_definition();
// Runs the definition file of the form and answers the form, 0 when the
// name is refused (nothing is opened), the file cannot be run or does not
// define it. A definition the file left open is abandoned.
int32_t FLDFRM(std::string_view name);

}  // namespace krv
