#pragma once
// The pieces of the clash report and of template output, written to the
// current output channel: an element's report name, the clash line, the
// old-format lines, positions, and distances in the user's distance unit.
// Implemented in report_names.cpp and report_values.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace krv {

// The room of a name chain.
inline constexpr int32_t kReportNameRoom = 200;

// Ends the current channel's line when anything stands on it.
void end_open_line();

// Whether the pieces are written for a report template rather than the
// report's own lines.
struct ClashReportOutput {
    bool templateOutput = false;
};
ClashReportOutput& clash_report_output();

// Writes the report name of the current element, the element of the
// reference (its tube with the tube flag), breaking the line first when it
// would pass the report width; with show_reference the reference before
// it. The name chain stops below an element of a stop type.
void CRNEW(std::span<const int32_t, 2> reference, bool tube, bool show_reference,
           std::span<const int32_t> stop_types);
// Appends the name chain of the current element to text, at most limit
// characters in all; "UNKNOWN REF" on a pending database error.
void CRNAME(std::string& text, int32_t limit, std::span<const int32_t> stop_types);
// Writes the type's name, the position number (when above 0) and the
// element's name.
void NAMPRT(int32_t type, int32_t position, std::span<const int32_t, 2> reference);
// Appends "=", the first word and "/" (when the first word is not 0), and
// the second word.
void REFOUT(std::span<const int32_t, 2> reference);
// The standard clash line: number, pair, kind, the current element (of
// reference1) and reference2's element.
void CRTEXT(int32_t number, int32_t kind, int32_t pair, std::span<const int32_t, 2> reference1, bool tube1,
            std::span<const int32_t> stop_types, std::span<const int32_t, 2> reference2, bool tube2);
// The number (with numbering), the pair's letters and the kind.
void CRTYPE(int32_t number, int32_t kind, int32_t pair, bool spell_clash);
// The old format's line of an item and its result line.
void CROLD(std::span<const int32_t, 2> reference, bool tube);
void CROLDT(int32_t kind, int32_t pair);
// The position line, in world or in site co-ordinates as the report asks.
void CRPOS(std::span<const float, 3> position, std::span<const float, 12> site);
// A position as text: " E", " N", " U" (or " W", " S", " D") and each
// distance.
void POSOUT(std::span<const float, 3> position, std::string& text);
// A distance in the unit (one of the distance units), with the unit's text
// when asked; empty for any other unit.
void UNICON(float value, int32_t unit, bool with_unit, std::string& text);
// A distance in feet, inches and a fraction of an inch to the denominator.
void CRFTIN(float value, int32_t denominator, std::string& text);

}  // namespace krv
