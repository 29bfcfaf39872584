#pragma once
// Lists and option gadgets: an ordered set of fields, each a display text
// (what the user sees) and a return text (the value the program works
// with), from which the user picks one field (single choice) or any number
// (multiple choice). A single-choice list of height 1, or one whose fields
// are pixmap files, is shown as an option gadget with one item per field.
// Multi-column lists split their display texts at tabs and may carry a line
// of column headings. Selectors (ui/gadgets/fmselector/) share the layout.
// The routines the forms core calls by kind (FDFLIS, FZBLIS, FZPLIS, FZUPLS,
// FQGLZS, FUSLIS, FUSOPT) are declared in ui/gadgets/gadget_kinds.h and
// ui/gadgets/gadget_events.h.
// Implemented in list_definition.cpp, list_fields.cpp, list_modes.cpp,
// list_clearing.cpp, list_headings.cpp, list_widget.cpp and list_events.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr int32_t kSingleChoice = 1;
inline constexpr int32_t kMultipleChoice = 2;

// The list's own words (the selector's follow in fmselector/).
namespace list_word {
inline constexpr int32_t TYPE = 16;            // 1 single, 2 multiple choice
inline constexpr int32_t PIXMAP = 17;          // 1: an option of pixmap files
inline constexpr int32_t WIDTH = 18;           // characters
inline constexpr int32_t HEIGHT = 19;          // lines
inline constexpr int32_t FIELDS = 20;
inline constexpr int32_t PICKED = 21;          // the field of the last user event
inline constexpr int32_t COLUMNS = 22;         // 1: tab-separated columns
inline constexpr int32_t HEADINGS = 23;        // the headings element
inline constexpr int32_t HEADINGS_SHOWN = 24;  // 1 once the widget has the headings line
inline constexpr int32_t ZERO_SELECTION = 25;  // 1: a single choice may have none
inline constexpr int32_t SELECTION = 32;       // then the saved selection
}  // namespace list_word
// Field i's display text is string 2i + 5, its return text 2i + 6.
inline constexpr int32_t kFirstFieldString = 7;
inline constexpr int32_t kLongestFieldText = 256;

// FZSGLV / FSGLVL modes and results.
namespace list_mode {
inline constexpr int32_t ADD = 1;
inline constexpr int32_t BY_NUMBER = 2;
inline constexpr int32_t BY_DISPLAY = 3;
inline constexpr int32_t BY_RETURN = 4;
}  // namespace list_mode
namespace list_result {
inline constexpr int32_t OK = 0;
inline constexpr int32_t TOO_LONG = 3;
inline constexpr int32_t NO_FIELD = 4;
inline constexpr int32_t NOT_A_LIST = 5;
}  // namespace list_result
// FZSLAV / FZCHMS: which texts an array gives.
inline constexpr int32_t kDisplayTexts = 7;
inline constexpr int32_t kReturnTexts = 8;
// FZCLLV: mode 2 clears the selection, any other the whole list.
inline constexpr int32_t kClearSelection = 2;

// ---- Properties.
void FSGLTY(int32_t list, int32_t type);
int32_t FQGLTY(int32_t list);
void FSGLZS(int32_t list);
void FSGLMC(int32_t list);
bool FQGLMC(int32_t list);
void FSGLSZ(int32_t list, int32_t width, int32_t height);
void FSGOPX(int32_t list, int32_t flag);
// A single-choice list of height 1 or with the pixmap option.
bool FISOPT(int32_t list);

// ---- Fields and selection.
void FADLVD(int32_t list, std::string_view display, std::string_view value);
// The field operations by mode (list_mode); result 0 or 4.
void FZSGLV(int32_t list, int32_t mode, std::string_view text, std::string_view second, int32_t& result);
// The same, checked: 3 for a text over 256 characters, 5 for a gadget that is
// neither list nor selector, 4 for any failure of FZSGLV; the widget follows.
void FSGLVL(int32_t list, int32_t mode, std::string_view text, std::string_view second, int32_t& result);
void FSLLFD(int32_t list, int32_t field);
void FUNLFD(int32_t list, int32_t field);
// True when the field is selected in a multiple-choice list: its place in
// the selection (from 1) and the number of selected fields.
bool FZCHML(int32_t list, int32_t field, int32_t& position, int32_t& count);
// The selection from the integer words of the index element: result 2 for
// more numbers than fields, 1 for a number outside them; else 0.
void FZSLVL(int32_t list, int32_t index, int32_t& result);
// All display texts (which 7) or return texts (8) from the strings of the
// array element; result 1 when return texts do not match the fields.
void FZSLAV(int32_t list, int32_t array, int32_t which, int32_t& result);
// Selects every field whose display (7) or return (8) text is one of the
// array element's strings, which are taken out; count is how many are left.
void FZCHMS(int32_t list, int32_t array, int32_t which, int32_t& count);
void FZCLLV(int32_t list, int32_t mode);
// The forms core's clear: lists and selectors, text panes; result 5 for any
// other kind.
void VFLGCL(int32_t gadget, int32_t mode, int32_t& result);
void FCLLID(int32_t list);
void FCLLSD(int32_t list, int32_t mode);
// The first field whose column (from 1) equals the text, letter case
// ignored; 0 when none. result is the error of (61, 680) on a list without
// columns.
int32_t FQLCLM(int32_t list, int32_t column, std::string_view text, int32_t& result);

// ---- Headings.
int32_t FQGLHD(int32_t list);
int32_t FQGLNC(int32_t list);
// The headings from the array element's strings; result 0 or the error of
// (61, 680), (61, 681) or (61, 682).
void FSGLHD(int32_t list, int32_t array, int32_t& result);

// ---- Widget.
void FZAFLI(int32_t list);
// The item element and widget of one option field; the item widget.
int32_t FZAOPT(int32_t list, int32_t option, int32_t width, int32_t field, bool pixmap, std::string_view text);
// A 3-word, 1-string element of the kind under the parent, word 3 = value.
int32_t VFBLMI(int32_t kind, int32_t parent, int32_t value);
void FZBLHD(int32_t list, int32_t widget);
void FZLCLI(int32_t list);
void FZSLLF(int32_t list, int32_t field);
void FZSLIV(int32_t list, int32_t field);
void FZSOWI(int32_t list);

// ---- Reads for callers: the fields and the current selection.
int32_t list_field_count(int32_t list);
std::string list_display_text(int32_t list, int32_t field);
std::string list_return_text(int32_t list, int32_t field);
// The selected fields in selection order (none, or one for single choice).
std::vector<int32_t> list_selection(int32_t list);

}  // namespace krv
