#pragma once
// How a list element keeps its fields and selection, for the routines of
// this folder: field i's texts are strings 2i + 5 and 2i + 6; a multiple
// choice keeps its count in word 32, the fields after it, then the saved
// selection in the same form. Internal to ui/gadgets/fmlist/.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/gadgets/fmlist/list_gadget.h"

namespace krv::list_storage {

// A line's or item's selected state in the toolkit.
inline constexpr int32_t kItemSelected = 10;

constexpr int32_t display_string(int32_t field) { return 2 * field + 5; }
constexpr int32_t return_string(int32_t field) { return 2 * field + 6; }

bool is_list(int32_t gadget);
bool is_multiple(int32_t list);
int32_t fields(int32_t list);
// The text cut to the longest a field keeps.
void put_text(int32_t element, int32_t index, std::string_view text);
// The widget when it exists and no refresh of the gadget is queued (which
// would rebuild it anyway).
int32_t live_widget(int32_t list);
// The gadget's toolkit name.
std::string widget_name(int32_t gadget);
// The selected count of a multiple choice written as the value.
void put_count(int32_t list);

}  // namespace krv::list_storage
