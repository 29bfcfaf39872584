#pragma once
// Database selectors: lists (ui/gadgets/fmlist/) whose fields the selector
// fill procedure (forms plug 10) lists from the database. The style, mode and
// attribute words steer the fill; automatic selectors stand in the forms
// record's list of them and are refilled after each database change.
// FZPSEL is declared in ui/gadgets/gadget_kinds.h.
// Implemented in selector_words.cpp and automatic_selectors.cpp.
#include <cstdint>

namespace krv {

namespace selector_word {
inline constexpr int32_t STYLE = 26;      // 0 a plain list; 1, 2, 3 the listing
inline constexpr int32_t MODE = 27;       // 1: automatic
inline constexpr int32_t ATTRIBUTE = 28;  // then the three marker characters
}  // namespace selector_word

void FQUSEL(int32_t selector, int32_t& style, int32_t& mode);
void FQUSAT(int32_t selector, int32_t& attribute, int32_t& first, int32_t& second, int32_t& third);
void FSGSTY(int32_t selector, int32_t style);
void FSGSMO(int32_t selector, int32_t mode);
void FSGSAT(int32_t selector, int32_t attribute, int32_t first, int32_t second, int32_t third);
// Queues every automatic selector for refilling at the next update.
void KRVDBP();
// Empties every automatic selector whose form is shown.
void CLRDBP();
// Enters a single-choice selector of mode 1 in the list of automatic
// selectors, once; any other gadget is left out.
void register_automatic_selector(int32_t selector);

}  // namespace krv
