/*
 * Turns typed text into numbers, distances and directions, and refuses a text that is not taken
 * whole. The numeric readers parse a copy trimmed of blanks and write their output argument only
 * after the last check, so a refusal leaves the caller's value as it was. The slope reader narrows
 * the range of the lone number reader. The direction reader screens its text for balance before
 * the evaluator sees it, and alone raises an alert; the others just answer false.
 */
#include "graphics/managers/valueforms/value_texts.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/objects/db_element.h"
#include "geometry/values/distance_formatter.h"
#include "graphics/drawlist/error_alerts.h"
#include "language/macro/engine_errors.h"
#include "language/objects/reporting/expression_evaluator.h"

namespace krv {
namespace {

// Only the space character counts as a blank, so a tab stays in the text. The result views the
// caller's storage and must not outlive it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The directions are read on the current element, as typed in a command.
DB_Element current_element() {
    const std::array<int32_t, 2> reference = current_reference();
    return DB_Element(DB_Ref(reference[0], reference[1]));
}

}  // namespace

bool gfx_read_lone_number(std::string_view text, double& value) {
    // strtod needs a terminated string, which a string_view does not promise; hence the copy.
    const std::string kept(trimmed(text));
    if (kept.empty()) return false;
    char* end = nullptr;
    const double read = std::strtod(kept.c_str(), &end);
    // After "12mm" end points at the first m, so the text is refused. The finite test turns away
    // "inf", "nan" and an overflowing "1e999".
    if (end == kept.c_str() || *end != '\0' || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool gfx_read_slope_angle(std::string_view text, double& degrees) {
    constexpr double kSteepest = 90.0;
    double value = 0.0;
    if (!gfx_read_lone_number(text, value) || value < -kSteepest || value > kSteepest) return false;
    degrees = value;
    return true;
}

bool gfx_read_distance(std::string_view text, double& millimetres) {
    // The reader takes a leading number and drops what follows; the form
    // takes the number alone, or with the unit the formatter itself writes.
    const DistanceFormatter distances;
    const std::string kept(trimmed(text));
    char* end = nullptr;
    const double number = std::strtod(kept.c_str(), &end);
    if (kept.empty() || end == kept.c_str() || !std::isfinite(number)) return false;
    const std::string_view rest = trimmed(std::string_view(end));
    if (!rest.empty()) {
        // The unit is learnt by formatting 1.0 and skipping the number. If that gave "1mm", "25
        // mm" would pass and "25 cm" would not; a formatter that writes no unit admits the bare
        // number alone.
        const std::string one = distances.format(1.0);
        const std::size_t unit_at = one.find_first_not_of("0123456789.+- ");
        if (unit_at == std::string::npos || rest != trimmed(std::string_view(one).substr(unit_at))) return false;
    }
    bool ok = false;
    // The value comes from the formatter's parse of the whole text; the strtod number above serves
    // only as a check.
    const double read = distances.parse(kept, ok);
    if (!ok || !std::isfinite(read)) return false;
    millimetres = read;
    return true;
}

// Brackets within quotes are not counted. "(1)+(2)" takes the depth through 1, 0, 1, 0 and passes,
// while "1)+(2" reaches -1 at its first bracket and fails, though its brackets are equal in
// number.
bool gfx_is_one_expression(std::string_view text) {
    int32_t depth = 0;
    char quote = 0;
    for (const char c : text) {
        // Without the cast, bytes above 0x7f would be negative where char is signed and would be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        if (quote != 0) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '|') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth < 0) {
            return false;
        }
    }
    return depth == 0 && quote == 0 && !trimmed(text).empty();
}

bool gfx_read_direction(std::string_view text, D3_Vector& direction) {
    bool read = false;
    if (gfx_is_one_expression(text)) {
        const ZEKExprEvaluator evaluator(text);
        D3_Vector value;
        read = evaluator.isValid() && evaluator.evalExpression(current_element(), value) &&
               std::isfinite(value.x()) && std::isfinite(value.y()) && std::isfinite(value.z());
        if (read) direction = value;
    }
    // The engine's own complaint gives way to the form's.
    if (zek_error_pending()) static_cast<void>(zek_take_pending_error());
    if (!read) krv_error_alert(147, 308);
    return read;
}

}  // namespace krv
