/*
 * Turns distances in millimetres into text and text back into millimetres, and prints points and
 * vectors. The constructor looks up the DISTANCEFMT variable. When it exists, format and parse run
 * the STRING and REAL macro methods through convert, with that object as argument; otherwise they
 * work from the unit code that QDISUN gave, with QU_Buffer writing and leading_number reading. A
 * value that parse refuses raises an alert, clears ok and comes back as 0.
 */
#include "geometry/values/distance_formatter.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/macro_value_calls.h"
#include "graphics/drawlist/error_alerts.h"
#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "model/catalogue/unit_settings.h"
#include "module/krvmain/variable_lookup.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_numbers.h"

namespace krv {
namespace {

constexpr std::string_view kFormatVariable = "DISTANCEFMT";
constexpr double kInch = 25.4;
constexpr int32_t kBadValueModule = 147;
constexpr int32_t kBadValueMessage = 309;
// The largest magnitude a real of the system holds (ten to the 38th).
constexpr double kLargestReal = 1e38;

// The longest decimal number that begins the text after its blanks; 0 when
// there is none, infinite when it is beyond any double.
double leading_number(std::string_view text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0.0;
    text.remove_prefix(at);
    const bool negative = text.front() == '-';
    // from_chars takes no leading plus, so the sign is cut off here and a minus is put back at the
    // end.
    if (text.front() == '+' || negative) text.remove_prefix(1);
    const auto digits = [&text](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
        return end;
    };
    at = digits(0);
    std::size_t mantissa_digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t end = digits(at + 1);
        mantissa_digits += end - at - 1;
        at = end;
    }
    if (mantissa_digits == 0) return 0.0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t end = digits(exponent);
        // An e without digits after it is not taken as an exponent: "12e" reads as 12, "12e3x" as
        // 12000.
        if (end > exponent) at = end;
    }
    std::string number(text.substr(0, at));
    if (number.front() == '.') number.insert(0, "0");
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), value);
    // Out of range is beyond any double, or too small for one.
    if (read.ec == std::errc::result_out_of_range) {
        // The sign of the exponent tells the two cases apart: 1e-400 becomes 0, while 1e400
        // becomes infinite and is then refused by parse.
        const bool too_small = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        value = too_small ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

// Runs the conversion method on a temporary holding the value, with the
// format object as its argument; the temporary and the result are released.
template <typename Fill, typename Read>
bool convert(std::string_view type, std::string_view method, int32_t format_object, Fill fill, Read read) {
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* value = zek_new_variable(type);
    if (value == nullptr) return false;
    fill(*value);
    const std::array<int32_t, 2> arguments{value->token(), format_object};
    int32_t result = 0;
    // The result is read before anything is released, and only when the call succeeded and gave a
    // token.
    const bool done = zek_invoke_method(method, static_cast<int32_t>(method.size()), arguments, 2, result) &&
                      result != 0 && read(result);
    // The method may answer one of its own arguments. The temporary is released once below, and
    // the format object was passed in rather than made here, so neither may be released at this
    // point.
    if (result != 0 && result != arguments[0] && result != format_object && store.variableOfToken(result) != nullptr) {
        store.releaseToken(result);
    }
    store.releaseToken(arguments[0]);
    return done;
}

}  // namespace

DistanceFormatter::DistanceFormatter()
    : units_(QDISUN()),
      format_object_(zek_find_variable(kFormatVariable, static_cast<int32_t>(kFormatVariable.size()), 1)) {
    if (format_object_ == 0) return;
    const ZEKVariable* object = zek_current_store().variableOfToken(format_object_);
    const ZEKVariable* units = object == nullptr ? nullptr : object->findMember("UNITS");
    if (units != nullptr) units_text_ = units->stringValue();
}

bool DistanceFormatter::millimetres() const {
    // With a format object, every text but MM counts as inches, so INCH and FINCH are scaled
    // alike.
    return format_object_ != 0 ? units_text_ == "MM" : units_ == kUnitMillimetres;
}

std::string DistanceFormatter::format(double millimetres_value) const {
    if (format_object_ == 0) {
        // The buffer converts from millimetres into the unit itself.
        QU_Buffer buffer(false);
        buffer.AppendWithUnits(millimetres_value, units_);
        return buffer.c_str();
    }
    // This blank is the answer when the conversion fails before a result is read.
    std::string text = " ";
    // 50.8 mm is handed over as 2 unless the format is in millimetres.
    const double value = millimetres() ? millimetres_value : millimetres_value / kInch;
    convert(
        "REAL", "STRING", format_object_, [value](ZEKVariable& v) { v.setReal(value); },
        [&text](int32_t result) { return zek_value_as_string(result, text); });
    return text;
}

double DistanceFormatter::parse(std::string_view text, bool& ok) const {
    // 0 is also a valid distance, so a caller can tell a failure only by ok. Without a format
    // object, text that holds no number gives 0 with ok still true.
    ok = true;
    if (format_object_ == 0) {
        const double value = leading_number(text);
        const double distance = millimetres() ? value : value * kInch;
        // A number beyond any real would be an infinite distance.
        if (!(std::abs(distance) < kLargestReal)) {
            // The limit applies after scaling: 1e37 passes in millimetres, but read as inches it
            // is 2.54e38 and is refused.
            ok = false;
            krv_error_alert(kBadValueModule, kBadValueMessage);
            return 0.0;
        }
        return distance;
    }
    double value = 0.0;
    const bool converted = convert(
        "STRING", "REAL", format_object_, [text](ZEKVariable& v) { v.setString(std::string(text)); },
        [&value](int32_t result) { return zek_value_as_real(result, value); });
    if (!converted) {
        ok = false;
        krv_error_alert(kBadValueModule, kBadValueMessage);
        return 0.0;
    }
    return millimetres() ? value : value * kInch;
}

int32_t DistanceFormatter::unitsCode() const {
    if (format_object_ == 0) return units_;
    if (units_text_ == "MM") return kUnitMillimetres;
    if (units_text_ == "INCH") return kUnitInches;
    if (units_text_ == "FINCH") return kUnitFeetInches;
    // An unknown text gives 0 here, although millimetres() lets it count as inches.
    return 0;
}

std::string DistanceFormatter::formatVector(const D3_Vector& direction) const {
    QU_Buffer buffer(false);
    buffer.Append(direction, 0);
    // The returned string takes its copy of the characters before the buffer goes out of scope.
    return buffer.c_str();
}

std::string DistanceFormatter::formatPoint(const D3_Point& position) const {
    QU_Buffer buffer(false);
    buffer.Append(position);
    return buffer.c_str();
}

}  // namespace krv
