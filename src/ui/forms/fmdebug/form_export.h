#pragma once
// A form (or a menu) written out as text: the form text of one line per
// gadget (mode 1), the tag listing a GUI test tool reads (mode 2) and the
// form-editor file with twip geometry (mode 4). Implemented in form_export.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

namespace export_mode {
inline constexpr int32_t FORM_TEXT = 1;
inline constexpr int32_t TAG_LISTING = 2;
inline constexpr int32_t EDITOR_FILE = 4;
}  // namespace export_mode

inline constexpr std::size_t kExportLineLength = 256;

// The lines of the mode for the element; mode 1 of an element that is neither
// a form nor a menu raises (61, 123) and answers no lines.
std::vector<std::string> form_export_lines(int32_t element, int32_t mode);

// To the channel "RQUEST" when the name is empty, else to the file of that
// name (one leading "/" dropped), which must be new; a file that cannot be
// opened gets nothing.
void export_form_text(int32_t element, int32_t mode, std::string_view name);

// Into the ARRAY variable of the scope (emptied first, created when absent):
// line i becomes element i. Mode 1 writes the form text, every other mode the
// tag listing. A variable of that name of another type is refused with
// (61, 123).
void export_form_variable(int32_t element, bool global, int32_t mode, std::string_view name);

}  // namespace krv
