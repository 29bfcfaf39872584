#pragma once
// What the plant value routines share: element references held in DBREF
// members, the three numbers of a position, direction or orientation, and
// the raising of an action's error.
// Implemented in value_members.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"

namespace krv {

// A DBREF's REF1, REF2 and TYPE; false when one is unset.
bool cx_reference_of(int32_t dbref, std::array<int32_t, 2>& reference, int32_t& type);
// Sets them (a null reference leaves them as they are).
void cx_set_reference(int32_t dbref, std::span<const int32_t, 2> reference, int32_t type);
// The member names of the three numbers of a value of the type.
std::array<std::string_view, 3> cx_component_names(std::string_view type);
// A new value of the type with the three numbers and, unless the reference is
// null, its ORIGIN.
int32_t cx_new_value(std::string_view type, std::span<const double, 3> values, std::span<const int32_t, 2> origin,
                     int32_t origin_type);
// The three numbers; false when one is unset.
bool cx_components(int32_t value, std::array<double, 3>& values);
// A text read for an attribute of the typed-text dimension as a value of
// the dimension its getter left in the slot: a REAL for a distance or plain
// number, a BORE, a BOOLEAN, a DBREF for "=n/m", the word of a name code;
// a text that does not convert stays a STRING.
int32_t cx_typed_text(const std::string& text, int32_t dimension);
// The error (2, 754): the operand at the position (1 the owner) of the
// method has no value.
int32_t cx_missing(int32_t position, std::string_view method);
// The ERROR object made pending and the command abandoned; the action's
// step then ends.
void cx_raise(int32_t error);
// A new FORMAT with no member set.
int32_t cx_new_format();
// The text constructor of the type (POSITION, DIRECTION, ORIENTATION,
// BORE, DBREF): the tokens of the call (a constructed owner, or the STRING
// owner; then the text and a FORMAT), converted by the hidden command that
// the lead begins. The value, or the ERROR object; a blank text gives the
// value unset.
int32_t cx_convert_text(std::string_view type, std::string_view lead, std::span<const int32_t> tokens);
// A bore's SIZE as a number in the current distance unit: the nominal inch
// size when the unit is not millimetres.
double cx_bore_in_distance_unit(double size);
// A nominal-bore lookup in the unit's column.
struct CxBoreLookup {
    float millimetres = 0.0F;
    float inches = 0.0F;
    bool found = false;
};
CxBoreLookup cx_look_up_bore(int32_t unit, double value);
// The rotation of three angles, by columns: the X, Y and Z axes.
std::array<float, 9> cx_orientation_matrix(const std::array<double, 3>& angles);
// A STRING member's text; false when it has none.
bool cx_member_text(int32_t object, std::string_view member, std::string& text);
// Sets the STRING member to the text unless it has one.
void cx_default_member(int32_t object, std::string_view member, std::string_view text);
// SET of the value; false with the error when the call failed.
bool cx_is_set(int32_t token, bool& set, int32_t& error);
// The element a FORMAT's ORIGINEXP gives: given true with its DBREF; false
// with the error of a failing call.
bool cx_format_origin(int32_t format, int32_t& dbref, bool& given, int32_t& error);
// The first line of the text: a line end never begins a second command.
std::string_view cx_first_line(std::string_view text);

// The current-element stack saved while an element is visited, restored on
// every way out; a kernel error met on the way is cleared.
class CxSavedStack {
public:
    CxSavedStack();
    ~CxSavedStack();
    CxSavedStack(const CxSavedStack&) = delete;
    CxSavedStack& operator=(const CxSavedStack&) = delete;

private:
    int32_t number_ = 0;
};

}  // namespace krv
