#pragma once
// What an element is: whether its form is on screen, its window, its kind
// class, subtype and kind, and the names of the form types.
// Implemented in form_kinds.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Form classes: on screen, or not.
inline constexpr int32_t kFormOnScreen = 1;
inline constexpr int32_t kFormOffScreen = 2;

int32_t FQUVIS(int32_t element);
bool FQOVIS(int32_t element);
int32_t FZFMCL(int32_t form);
// The window widget of the element's form.
int32_t FQUMPD(int32_t element);
// True when the element's class is the text: FORM, INMODE, MENU, GADGET or
// OTHER; VIEW also holds for the views (kinds 2, 3, 5 and 16).
bool FQUTYP(int32_t element, std::string_view text);
// The form type of a form, word 16 of any other element.
int32_t FQMBTY(int32_t element);
int32_t FQEKND(int32_t element);
// The name of form type 0 to 3 ("unknown" for others) into the text,
// blank-padded; answers its trimmed length.
int32_t FZFTYN(int32_t type, std::span<char> text);

}  // namespace krv
