// The texts of bores, positions, directions and orientations: as the
// module's queries write them, or under a FORMAT, whose numbers REAL's own
// STRING method writes.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {
namespace {

// Writes bores, positions, directions and orientations into STRING values, in a default form
// through CXSTRG or under a FORMAT through CXSTRF. Both sort their tokens with text_call and store
// the text with with_text. Wording for directions, orientations and references goes through the
// shared query buffer: QUINI opens it, the QAD routines add to it, and buffer_text must take the
// text and close it before the next QUINI. Formatted numbers come instead from REAL's STRING
// method, and a failure there is returned as the error token in place of the STRING.
constexpr std::size_t kTextLimit = 256;
constexpr int32_t kNameOrReference = 3;
constexpr int32_t kFullName = 1;

bool is_geometric(std::string_view type) { return type == "POSITION" || type == "DIRECTION" || type == "ORIENTATION"; }

// The value and its FORMAT, and the STRING that receives the text: the
// owner when it is one (the constructor), else a new one.
struct TextCall {
    // Stays 0 when the call carries no value token.
    int32_t value = 0;
    int32_t format = 0;
    // Stays 0 for an empty token list, which the entry points answer by returning 0.
    int32_t result = 0;
};

TextCall text_call(std::span<const int32_t> tokens) {
    TextCall call;
    if (tokens.empty()) return call;
    const bool constructing = nx_type_name(tokens[0]) == "STRING";
    // The tokens {STRING, POSITION, FORMAT} give at = 1, so value is token 1 and format token 2;
    // {POSITION} alone gives at = 0 with format 0 and a new STRING as result.
    const std::size_t at = constructing ? 1 : 0;
    call.value = at < tokens.size() ? tokens[at] : 0;
    call.format = at + 1 < tokens.size() ? tokens[at + 1] : 0;
    call.result = constructing ? tokens[0] : nx_new_unset("STRING");
    return call;
}

// Copies the text into the existing result token and returns that same token, so a constructed
// owner keeps its identity. Text beyond 256 characters is cut off.
int32_t with_text(int32_t result, std::string_view text) {
    ZEKCPV(result, nx_new_string(text.substr(0, kTextLimit)));
    return result;
}

// What the query buffer holds, its first 256 characters; the buffer goes.
std::string buffer_text() {
    std::array<int32_t, kTextLimit> codes{};
    // Goes in as the room available and is then used as the number of character codes to read, one
    // per word.
    int32_t count = static_cast<int32_t>(codes.size());
    QUXSTA(codes, count);
    QUFIN();
    std::string text;
    for (int32_t i = 0; i < count; ++i) text += static_cast<char>(codes[static_cast<std::size_t>(i)]);
    return text;
}

void append(std::string_view text) { QADCHL(text, static_cast<int32_t>(text.size())); }

std::array<float, 3> singles(const std::array<double, 3>& values) {
    return {static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2])};
}

// The matrix is stored by columns, so k = 1 takes elements 3, 4 and 5, the Y axis.
std::array<float, 3> column(const std::array<float, 9>& m, std::size_t k) { return {m[k * 3], m[k * 3 + 1], m[k * 3 + 2]}; }

// The bore shown: the nominal size of the other column's pair when there is
// one.
double shown_bore(double size) {
    if (plant_value_services().bore_unit() == kPlantMillimetres) {
        // Sizes are held in millimetres, so the inch column is searched with size / 25.4; a size
        // of 50.8 is looked up as 2.
        const CxBoreLookup pair = cx_look_up_bore(kPlantInches, size / 25.4);
        return pair.found ? pair.millimetres : size;
    }
    const CxBoreLookup pair = cx_look_up_bore(kPlantMillimetres, size);
    // The inch size is turned back into millimetres: a pair with 2 inches shows 50.8, whatever the
    // size held. Without a pair the size is shown as it is.
    return pair.found ? pair.inches * 25.4 : size;
}

std::string default_text(int32_t value) {
    const std::string type = nx_type_name(value);
    if (type == "BORE") {
        double size = 0.0;
        if (!ZEKGOR(value, "SIZE", size)) return "Unset";
        QUINI();
        QADBOR(static_cast<float>(shown_bore(size)));
        return buffer_text();
    }
    std::array<int32_t, 2> origin{};
    int32_t origin_type = 0;
    std::array<double, 3> values{};
    // Checked before QUINI, so an incomplete value returns without leaving the query buffer open.
    // One missing number or reference member is enough to make the whole value unset.
    if (!cx_reference_of(ZEKGSM(value, "ORIGIN"), origin, origin_type) || !cx_components(value, values)) {
        return "Unset";
    }
    QUINI();
    QUMODE(2);
    if (type == "POSITION") {
        // Brings the numbers to millimetres when the distance unit is not millimetres: 10 becomes
        // 254.
        const double factor = plant_value_services().distance_unit() == kPlantMillimetres ? 1.0 : 25.4;
        QADPOS(singles({values[0] * factor, values[1] * factor, values[2] * factor}));
    } else if (type == "DIRECTION") {
        QADDIR(singles(values), 0);
    } else {
        // Only the Y and Z axes are written, columns 1 and 2 of the matrix. Y gets its own WRT
        // here, and the shared ending below supplies the one for Z.
        const std::array<float, 9> m = cx_orientation_matrix(values);
        append("Y is ");
        QADDIR(column(m, 1), 0);
        append(" WRT ");
        QADRFF(origin, kNameOrReference, kFullName);
        append(" and Z is ");
        QADDIR(column(m, 2), 0);
    }
    append(" WRT ");
    QADRFF(origin, kNameOrReference, kFullName);
    return buffer_text();
}

// A number written by REAL's STRING method under the FORMAT; false with the
// error.
bool formatted_number(double number, int32_t format, std::string& text, int32_t& error) {
    const std::array<int32_t, 2> call{nx_new_real(number), format};
    int32_t result = 0;
    if (ZEKMIN("STRING", call, 2, result) != 1 || !nx_string_value(result, text)) {
        // Keeps the token the call left behind, and makes a new error only when there is none.
        error = result != 0 ? result : NXERNM("STRING", 6, call, 2);
        return false;
    }
    return true;
}

// An unset size gives an empty text here, where the default form writes "Unset". The defaults are
// written into the format passed in.
int32_t formatted_bore(const TextCall& call, int32_t format) {
    double size = 0.0;
    if (!ZEKGOR(call.value, "SIZE", size)) return with_text(call.result, "");
    const PlantValueServices& services = plant_value_services();
    cx_default_member(format, "DIMENSION", "L");
    cx_default_member(format, "UNITS", services.bore_unit() == kPlantMillimetres ? "MM" : "INCH");
    std::string units;
    cx_member_text(format, "UNITS", units);
    // Read after the defaults are in place, so it sees either the caller's units or the bore
    // unit's. For the inch-based units the nominal inch size replaces the millimetre one: a 50 mm
    // bore paired with 2 inches becomes 50.8.
    if (units == "INCH" || units == "FEET" || units == "FINCH") {
        if (const CxBoreLookup pair = cx_look_up_bore(kPlantMillimetres, size); pair.found) size = pair.inches * 25.4;
    }
    // The size is in millimetres up to here; the number is passed on in the current distance unit,
    // so 50.8 becomes 2 when that is not millimetres.
    if (services.distance_unit() != kPlantMillimetres) size /= 25.4;
    std::string text;
    int32_t error = 0;
    if (!formatted_number(size, format, text, error)) return error;
    return with_text(call.result, text);
}

// Takes the call by value because a FORMAT with an origin replaces the value with a moved one.
int32_t formatted_geometry(TextCall call, int32_t format) {
    std::array<int32_t, 2> origin{};
    int32_t origin_type = 0;
    if (!cx_reference_of(ZEKGSM(call.value, "ORIGIN"), origin, origin_type)) return with_text(call.result, "");
    int32_t error = 0;
    int32_t element = 0;
    bool relative = false;
    if (!cx_format_origin(format, element, relative, error)) return error;
    // Must come before the numbers are read, as the text has to show those of the moved value.
    if (relative) {
        const std::array<int32_t, 2> wrt{call.value, element};
        int32_t moved = 0;
        if (ZEKMIN("WRT", wrt, 2, moved) != 1 || moved == 0) return moved != 0 ? moved : NXERNM("WRT", 3, wrt, 1);
        call.value = moved;
    }
    const std::string type = nx_type_name(call.value);
    std::array<double, 3> values{};
    if (!cx_components(call.value, values)) return with_text(call.result, "");
    std::string text;
    if (type == "POSITION") {
        std::string dimension;
        if (cx_member_text(format, "DIMENSION", dimension)) {
            // A FORMAT that already names a dimension other than L is refused for a position; one
            // without a dimension gets L.
            if (dimension != "L") return NXERR(2, 818);
        } else {
            cx_default_member(format, "DIMENSION", "L");
        }
        std::string separator = " ";
        cx_member_text(format, "COMPSEPARATOR", separator);
        constexpr std::array<std::array<std::string_view, 2>, 3> kWords{{{"E", "W"}, {"N", "S"}, {"U", "D"}}};
        for (std::size_t i = 0; i < 3; ++i) {
            if (i > 0) text += separator;
            // The sign goes into the letter and the number is written without it: -100, 250, 0
            // with a blank separator and plain numbers gives "W 100 N 250 U 0". Zero takes the
            // first letter of its pair.
            text += kWords[i][values[i] < 0.0 ? 1 : 0];
            text += ' ';
            std::string number;
            if (!formatted_number(std::fabs(values[i]), format, number, error)) return error;
            text += number;
        }
    } else {
        bool enu = true;
        // A missing ENU, or one that cannot be read as a boolean, counts as true.
        if (const int32_t member = ZEKGSM(format, "ENU"); member != 0 && !nx_boolean_value(member, enu)) enu = true;
        QUINI();
        QUMODE(2);
        if (type == "DIRECTION") {
            QADDIR(singles(values), enu ? 0 : 1);
        } else {
            QADORI(cx_orientation_matrix(values));
        }
        text = buffer_text();
    }
    // The reference is added only when the value is still relative to its own ORIGIN; after a move
    // by ORIGINEXP, origin no longer describes the numbers.
    if (!relative) {
        QUINI();
        QUMODE(2);
        QADRFF(origin, kNameOrReference, kFullName);
        text += " WRT " + buffer_text();
    }
    return with_text(call.result, text);
}

}  // namespace

int32_t CXSTRG(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXSTRG");
    const TextCall call = text_call(tokens);
    if (call.result == 0) return 0;
    return with_text(call.result, default_text(call.value));
}

// Returns the filled STRING, an error token, or 0 for an empty call; count and error are not
// touched.
int32_t CXSTRF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXSTRF");
    const TextCall call = text_call(tokens);
    if (call.result == 0) return 0;
    // The defaults go into a copy: the caller's FORMAT never changes.
    const int32_t format = cx_new_format();
    // Without a caller's FORMAT the new one stays empty, and the defaults set later apply.
    if (call.format != 0) ZEKCPV(format, call.format);
    const std::string type = nx_type_name(call.value);
    if (type == "BORE") return formatted_bore(call, format);
    if (is_geometric(type)) return formatted_geometry(call, format);
    return with_text(call.result, "");
}

}  // namespace krv
