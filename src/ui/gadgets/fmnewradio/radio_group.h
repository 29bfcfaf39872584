#pragma once
// A radio group of kind 11: its own words and the routines beyond those the
// core calls by kind (declared with the other kinds'). Its buttons are the
// members of its container (word 19), each with its widget (integer 1) and
// its tag, own callback and value (texts 1 to 3).
// Implemented in radio_group_definition.cpp, radio_group_selection.cpp and
// radio_group_widget.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"

namespace krv {

namespace rgroup_word {
inline constexpr int32_t SELECTED = 16;   // from 1
inline constexpr int32_t DIRECTION = 17;  // 1 horizontal, 2 vertical
inline constexpr int32_t SPACING = 18;    // real: characters or lines
inline constexpr int32_t BUTTONS = 19;    // the container
inline constexpr int32_t FRAMED = 20;
inline constexpr int32_t HORIZONTAL = 1;
inline constexpr int32_t VERTICAL = 2;
}  // namespace rgroup_word
namespace rgroup_button {
inline constexpr int32_t WIDGET = 1;
inline constexpr int32_t TAG = 1;
inline constexpr int32_t CALLBACK = 2;
inline constexpr int32_t VALUE = 3;
inline constexpr int32_t TEXTS = 3;
}  // namespace rgroup_button

inline bool is_radio_group(int32_t group) { return HQEXST(group) && HQTYPE(group) == forms_kind::RGROUP; }

// The group's value.
void FQURGS(int32_t group, std::string& text);
// The value of button index; false when there is no such button.
bool FZQRGP(int32_t group, int32_t index, std::string& text);
// Selects the first button of the value and shows it; 1 when none has it.
int32_t FZSERG(int32_t group, std::string_view value);
// Builds a radio button of every button into the group's widget.
void FZBLRB(int32_t group);

}  // namespace krv
