// The members of plant values as the routines read and write them.
#include "language/expressions/cxlib/value_members.h"

#include <cmath>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/plant_value_services.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {

// Reads and writes plant values through their tokens: a position, direction or orientation is
// three number members plus a DBREF in ORIGIN that says what they are relative to. cx_new_value
// builds such a value, and cx_components and cx_reference_of take it apart by the same member
// names. The FORMAT helpers fill in defaults and evaluate ORIGINEXP, and CxSavedStack brackets a
// visit to another element. Failures come back as false, with an error token where the function
// has an error parameter.
bool cx_reference_of(int32_t dbref, std::array<int32_t, 2>& reference, int32_t& type) {
    double first = 0.0;
    double second = 0.0;
    double code = 0.0;
    if (!ZEKGOR(dbref, "REF1", first) || !ZEKGOR(dbref, "REF2", second) || !ZEKGOR(dbref, "TYPE", code)) return false;
    reference = {static_cast<int32_t>(std::trunc(first)), static_cast<int32_t>(std::trunc(second))};
    type = static_cast<int32_t>(std::trunc(code));
    return true;
}

void cx_set_reference(int32_t dbref, std::span<const int32_t, 2> reference, int32_t type) {
    // Only two zeros count as null; a pair such as {0, 5} is still written.
    if (reference[0] == 0 && reference[1] == 0) return;
    ZEKSOR(dbref, "REF1", reference[0]);
    ZEKSOR(dbref, "REF2", reference[1]);
    ZEKSOR(dbref, "TYPE", type);
}

// Every type other than ORIENTATION gets the EAST, NORTH, UP names, so callers must pass a type
// that really has three numbers.
std::array<std::string_view, 3> cx_component_names(std::string_view type) {
    if (type == "ORIENTATION") return {"ALPHA", "BETA", "GAMMA"};
    return {"EAST", "NORTH", "UP"};
}

int32_t cx_new_value(std::string_view type, std::span<const double, 3> values, std::span<const int32_t, 2> origin,
                     int32_t origin_type) {
    const int32_t value = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
    const std::array<std::string_view, 3> names = cx_component_names(type);
    for (std::size_t i = 0; i < names.size(); ++i) ZEKSOR(value, names[i], values[i]);
    // A type without an ORIGIN member gives token 0 here and is returned with its numbers alone.
    if (const int32_t member = ZEKGSM(value, "ORIGIN"); member != 0) cx_set_reference(member, origin, origin_type);
    return value;
}

bool cx_components(int32_t value, std::array<double, 3>& values) {
    std::string type(64, ' ');
    ZEKGTY(value, std::span<char>(type));
    // The type name is read into a blank-filled field, so the padding must go before the name is
    // compared with ORIENTATION. An all-blank field becomes empty, because npos + 1 wraps to 0.
    type.erase(type.find_last_not_of(' ') + 1);
    const std::array<std::string_view, 3> names = cx_component_names(type);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // On false the entries before the unset one are already overwritten, so callers must not
        // use the array.
        if (!ZEKGOR(value, names[i], values[i])) return false;
    }
    return true;
}

int32_t cx_missing(int32_t position, std::string_view method) {
    return NXERUS(position, method, static_cast<int32_t>(method.size()));
}

void cx_raise(int32_t error) {
    // The error has to be pending before the abort is requested.
    ZEKSER(error);
    LABORT();
}

CxBoreLookup cx_look_up_bore(int32_t unit, double value) {
    CxBoreLookup result;
    plant_value_services().nominal_bore(unit, static_cast<float>(value), result.millimetres, result.inches,
                                        result.found);
    return result;
}

std::array<float, 9> cx_orientation_matrix(const std::array<double, 3>& angles) {
    std::array<float, 9> m{};
    const std::array<float, 3> single{static_cast<float>(angles[0]), static_cast<float>(angles[1]),
                                      static_cast<float>(angles[2])};
    GTORI1(m, single);
    return m;
}

bool cx_member_text(int32_t object, std::string_view member, std::string& text) {
    const int32_t token = ZEKGSM(object, member);
    return token != 0 && nx_string_value(token, text);
}

void cx_default_member(int32_t object, std::string_view member, std::string_view text) {
    std::string held;
    if (cx_member_text(object, member, held)) return;
    // Reached when the member holds no text; an object that lacks the member altogether is left
    // alone without an error.
    if (const int32_t token = ZEKGSM(object, member); token != 0) ZEKCPV(token, nx_new_string(text));
}

bool cx_is_set(int32_t token, bool& set, int32_t& error) {
    const std::array<int32_t, 1> owner{token};
    int32_t answer = 0;
    if (ZEKMIN("SET", owner, 1, answer) != 1) {
        // When the call does not answer 1, its result slot is taken as the error token.
        error = answer;
        return false;
    }
    // nx_boolean_value fills set before the right-hand side reads it, so an answer that is not a
    // boolean ends as false.
    set = nx_boolean_value(answer, set) && set;
    return true;
}

bool cx_format_origin(int32_t format, int32_t& dbref, bool& given, int32_t& error) {
    given = false;
    const int32_t block = ZEKGSM(format, "ORIGINEXP");
    // Having no ORIGINEXP, or an unset one, is a success with given left false; only a failing
    // call returns false.
    if (block == 0) return true;
    bool set = false;
    if (!cx_is_set(block, set, error)) return false;
    if (!set) return true;
    const std::array<int32_t, 2> call{block, nx_new_string("DBREF")};
    if (ZEKMIN("EVALUATE", call, 2, dbref) != 1) {
        error = dbref;
        return false;
    }
    // The block may run well and still yield an unset DBREF, which also leaves given false.
    return cx_is_set(dbref, given, error);
}

int32_t cx_new_format() { return ZEKCV(" ", 1, "FORMAT", 6, false); }

// With no line end the search gives npos and the whole text is kept; "E 100\r\nN 5" gives "E 100".
std::string_view cx_first_line(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

CxSavedStack::CxSavedStack() { DSAVE(number_); }

CxSavedStack::~CxSavedStack() {
    // Cleared before the restore so that it does not start with an error left by the visit, and
    // again afterwards so that none of its own stays behind. Code that needs the visit's error
    // must read it before this object goes out of scope.
    db_set_error(0);
    DRESTO(number_);
    db_set_error(0);
}

}  // namespace krv
