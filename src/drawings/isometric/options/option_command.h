#pragma once
// The isometric OPTION command: one action step at a time, each changing a
// field or two of ISOOPT, naming, deleting or checking a file, or reporting a
// value; and the test of a reserved area against the sheet.
// Implemented in option_command.cpp and option_files.cpp.
#include <cstdint>
#include <initializer_list>

namespace krv {

void OPTION(int32_t& step);
// status 0 when the value is smaller than the short side of the sheet (the
// user width on a user sheet); else 1, message (33, 288) and the rest of the
// line skipped.
void CHKRES(float& value, int32_t& status);

// The confirmation of a named size: the labels, then the size in
// millimetres, or in inches when the distance unit is not millimetres.
void report_named_size(std::initializer_list<int32_t> labels, float millimetres);

// The words OPTION keeps from one step to the next.
struct OptionCommandWords {
    int32_t itemIndex = 0;
    int32_t secondValue = 0;
    int32_t preProcessor = 0;   // logical: true the pre-processor
    int32_t underlaySource = 0; // 1: underlay 1, else the number read
    int32_t headerFlag = 0;     // logical: header lines at the next open
    bool operator==(const OptionCommandWords&) const = default;
};
OptionCommandWords& option_command_words();

}  // namespace krv
