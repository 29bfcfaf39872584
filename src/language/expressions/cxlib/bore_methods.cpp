// Bores: one millimetre value kept nominal between millimetres and inches
// through the nominal-bore table, made from numbers and texts, and turned
// back into numbers.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// The largest single-precision number: beyond it a bore is no number.
constexpr double kLargestBore = 3.40282e38;
constexpr std::string_view kBoreLead = "VOSKCXCNVS BORE ";

// The sign is ignored and the limit itself still passes. The number methods below test this before
// they consult the bore table.
bool too_large(double value) { return std::fabs(value) > kLargestBore; }

// The FORMAT a bore text is read with: the given one's copy, or a new one,
// with a length dimension and the bore unit wherever they are unset.
int32_t bore_format(std::span<const int32_t> tokens, std::size_t at) {
    // The order matters: the given format is copied first and the defaults fill only what it left
    // unset, so a caller's own UNITS wins over the current bore unit. Without a given format the
    // new one takes both defaults.
    const int32_t format = cx_new_format();
    if (at < tokens.size()) ZEKCPV(format, tokens[at]);
    cx_default_member(format, "DIMENSION", "L");
    cx_default_member(format, "UNITS", plant_value_services().bore_unit() == kPlantMillimetres ? "MM" : "INCH");
    return format;
}

}  // namespace

// The size is in millimetres. In inches the answer comes from the bore table and not from dividing
// by 25.4, since nominal pairs are not exact conversions.
double cx_bore_in_distance_unit(double size) {
    if (plant_value_services().distance_unit() == kPlantMillimetres) return size;
    return cx_look_up_bore(kPlantMillimetres, size).inches;
}

// Serves as constructor and as conversion. If the first token is a BORE, that token is filled from
// the second and returned; otherwise a new BORE is made from the first. A format, if given, is the
// token after the source.
int32_t CXBORE(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXBORE");
    if (tokens.empty()) return 0;
    const bool constructing = nx_type_name(tokens[0]) == "BORE";
    const std::size_t source_at = constructing ? 1 : 0;
    if (source_at >= tokens.size()) return constructing ? tokens[0] : 0;
    const int32_t source = tokens[source_at];
    if (nx_type_name(source) == "STRING") {
        std::string text;
        // An empty or all-blank text is not an error: it gives an unset bore, or leaves the one
        // being constructed as it was.
        if (!nx_string_value(source, text) || text.find_first_not_of(' ') == std::string::npos) {
            return constructing ? tokens[0] : ZEKCV(" ", 1, "BORE", 4, false);
        }
        const std::array<int32_t, 3> call{constructing ? tokens[0] : ZEKCV(" ", 1, "BORE", 4, false), source,
                                          bore_format(tokens, source_at + 1)};
        return cx_convert_text("BORE", kBoreLead, call);
    }
    double value = 0.0;
    if (!nx_real_value(source, value)) return constructing ? tokens[0] : ZEKCV(" ", 1, "BORE", 4, false);
    if (too_large(value)) return NXERR(2, 437);
    // The number is taken in the current bore unit, while a nominal match is stored in
    // millimetres, the unit SIZE is read back in.
    const CxBoreLookup nominal = cx_look_up_bore(plant_value_services().bore_unit(), value);
    const int32_t result = constructing ? tokens[0] : ZEKCV(" ", 1, "BORE", 4, false);
    ZEKSOR(result, "SIZE", nominal.found ? nominal.millimetres : value);
    return result;
}

// Turns a bore into a number in the distance unit, again either into a REAL under construction or
// into a new one. A missing bore, or one without SIZE, leaves the result as it is instead of
// raising an error.
int32_t CXREAL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXREAL");
    if (tokens.empty()) return 0;
    const bool constructing = nx_type_name(tokens[0]) == "REAL";
    const int32_t bore = constructing ? (tokens.size() > 1 ? tokens[1] : 0) : tokens[0];
    const int32_t result = constructing ? tokens[0] : nx_new_unset("REAL");
    double size = 0.0;
    if (bore != 0 && ZEKGOR(bore, "SIZE", size)) ZEKSRV(result, cx_bore_in_distance_unit(size));
    return result;
}

// Only whether SIZE can be read matters; the number itself is dropped. No token at all answers
// false.
int32_t CXSET(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXSET");
    double size = 0.0;
    return nx_new_boolean(!tokens.empty() && ZEKGOR(tokens[0], "SIZE", size));
}

// Converts a nominal bore to the other unit. The flag tells the unit of the value given: true
// takes inches and returns millimetres, false the reverse. A value outside the table is error 473,
// not an approximation.
int32_t CXNMBR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXNMBR");
    bool inches = false;
    if (tokens.empty() || !nx_boolean_value(tokens[0], inches)) return cx_missing(1, "NOMBORE");
    double value = 0.0;
    if (tokens.size() < 2 || !nx_real_value(tokens[1], value)) return cx_missing(2, "NOMBORE");
    if (too_large(value)) return NXERR(2, 437);
    const CxBoreLookup nominal = cx_look_up_bore(inches ? kPlantInches : kPlantMillimetres, value);
    if (!nominal.found) return NXERR(2, 473);
    return nx_new_real(inches ? nominal.millimetres : nominal.inches);
}

int32_t CXBORN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXBORN");
    double value = 0.0;
    if (tokens.empty() || !nx_real_value(tokens[0], value)) return cx_missing(1, "NEARESTBORE");
    if (too_large(value)) return NXERR(2, 437);
    const int32_t bore = ZEKCV(" ", 1, "BORE", 4, false);
    // The lookup's millimetres are taken whether or not it reports an exact match, which is where
    // this differs from CXBORE and CXNMBR.
    ZEKSOR(bore, "SIZE", cx_look_up_bore(plant_value_services().bore_unit(), value).millimetres);
    return bore;
}

}  // namespace krv
