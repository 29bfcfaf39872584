#pragma once
// A form's menu bar: a gadget of kind BAR whose entries are MENU fields,
// one a pulldown, each naming a menu of the form by name, label and action.
// Its definition, size, building and refresh are in gadget_kinds.h.
// Implemented in menu_bar.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Adds an entry opening the named menu ("HELP" the standard help menu)
// where the position word puts it; result 0 or an error token.
void FINBMF(int32_t bar, std::string_view label, std::string_view menu_name, std::string_view position_word,
            std::string_view position_name, int32_t& result);
// The pulldowns of the entries from the first one on (all when 0): built
// where they have none, or destroyed with the items of their menus.
void FZUPBF(int32_t bar, int32_t first_entry);
void FZBBMF(int32_t bar_widget, int32_t entry);
void FZUNBF(int32_t bar, int32_t first_entry);
// The entry of that label and every later one deleted (all with an empty
// label); false when a label is given and no entry has it.
bool FCLBMF(int32_t bar, std::string_view label);
// An entry about to open: result 0 or an error token.
int32_t FUSBAR(int32_t entry, int32_t code);

}  // namespace krv
