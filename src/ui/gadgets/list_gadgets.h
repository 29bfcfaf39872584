#pragma once
// The list gadgets: their size, single or multiple choice, their rows (a
// display text and a value text each), the selected row, and a selector's
// logical attribute with its three markers (true, false, unreadable).
// Implemented in pending.cpp: until list gadgets have widgets, the rows are
// kept in a record that callers' tests read, and selecting a row makes its
// value text the gadget's value.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr int32_t kSingleChoice = 1;
inline constexpr int32_t kMultipleChoice = 2;

void FSGLSZ(int32_t list, float width, float height);
void FSGLTY(int32_t list, int32_t choice);
// Multi-column, zero selection allowed, the option gadget's pixmap flag
// (words 22, 25 and 17).
void FSGLMC(int32_t list);
void FSGLZS(int32_t list);
void FSGOPX(int32_t list, int32_t flag);
// A selector's style (0 to 3), mode (0 or 1), and its logical attribute
// with the character codes of its true, false and unreadable markers (words
// 26, 27 and 28 to 31).
void FSGSTY(int32_t selector, int32_t style);
void FSGSMO(int32_t selector, int32_t mode);
void FSGSAT(int32_t selector, int32_t attribute, int32_t true_code, int32_t false_code, int32_t unset_code);
// The rows become the texts and values (paired by position).
void FSGLVL(int32_t list, std::span<const std::string> texts, std::span<const std::string> values);
// Emptied; a row added at the end.
void FCLLID(int32_t list);
void FADLVD(int32_t list, std::string_view display, std::string_view value);
// Selects row (from 1); a row outside the list selects nothing.
void FSLLFD(int32_t list, int32_t row);

struct SelectorAttribute {
    int32_t attribute = 0;
    std::array<char, 3> markers{' ', ' ', ' '};
};
SelectorAttribute FQUSAT(int32_t selector);

struct ListGadget {
    float width = 0.0F;
    float height = 0.0F;
    int32_t choice = kSingleChoice;
    std::vector<std::string> texts;
    std::vector<std::string> values;
    int32_t selected = 0;
    SelectorAttribute attribute;
};
std::map<int32_t, ListGadget>& list_gadgets();

}  // namespace krv
