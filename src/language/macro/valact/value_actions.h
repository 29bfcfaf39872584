#pragma once
// The actions of the command graphs that read numbers and units: VAL
// assembles a number typed plainly, in feet and inches or with fractions;
// VLEXUN turns it with an optional unit into the unit record (a value with
// units of the expression code); VLGTST hands the record to its consumers;
// SETUN sets the current units. The three actions are called by the module's
// action dispatcher with the step of their graph.
// Implemented in number_action.cpp, unit_record.cpp and units_action.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

void VAL(int32_t& step);
void VLEXUN(int32_t& step);
void SETUN(int32_t& step);

// The default module's message for a step the action has no branch for.
inline constexpr int32_t kStepNotKnown = 160;

// The unit record: word 1 its length in words (6, 7 or 8 + n for a unit text
// of n characters), words 2 to 4 the packed value, 5 an integer given with it,
// 6 the unit class, 7 the unit selector, 8 and on a unit text.
inline constexpr int32_t kUnitRecordWords = 20;
// VLGTST's status when the unit text did not fit the record.
inline constexpr int32_t kUnitTextTooLong = 305;

// Copies the record's words into record (at most its size) with status 0;
// copies nothing when the record could not be made, with that status.
void VLGTST(std::span<int32_t> record, int32_t& status);

// The state the number and unit steps share between the steps of a command.
struct ValueActionsRecord {
    bool feet = false;             // the value was given in feet
    bool record_feet = false;      // the feet flag as VLEXUN took it at its start
    int32_t unit_class = 11;
    std::array<int32_t, kUnitRecordWords> record{};
    int32_t record_error = 0;
    int32_t units = 531805;        // the units name code SETUN sets (MM until one is named)
};
ValueActionsRecord& value_actions();

}  // namespace krv
