// Texts turned into positions, directions, orientations and element
// references by the module's own command notation: the constructor runs a
// hidden command with the text, whose action evaluates what the parser
// compiled and leaves the value on the CONVERT stack.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_actions.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/expressions/position_actions.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/mr_message.h"

namespace krv {
namespace {

constexpr std::size_t kLineLimit = 256;
constexpr int32_t kUnknownStep = 160;
constexpr std::string_view kConvertStack = "CONVERT";

// What one conversion keeps from one step to the next.
struct ConversionState {
    int32_t format = 0;
    std::array<int32_t, 2> origin{};
    int32_t origin_type = 0;
    int32_t saved_unit = 0;
};

ConversionState& conversion_state() {
    static ConversionState state;
    return state;
}

int32_t value_error(int32_t message) { return ZEKCEO(2, message, true); }

int32_t kind_error(std::string_view type) {
    zek_set_message_name(1, type);
    return value_error(813);
}

// The origin from the FORMAT's ORIGINEXP, or the world.
bool find_origin(ConversionState& state) {
    state.origin = {};
    state.origin_type = 0;
    int32_t error = 0;
    int32_t element = 0;
    bool given = false;
    if (!cx_format_origin(state.format, element, given, error)) {
        cx_raise(error);
        return false;
    }
    if (given && cx_reference_of(element, state.origin, state.origin_type)) return true;
    std::array<int32_t, 2> world{};
    DNTGTS(0, name_code("NAME"), "/*", 2, world);
    if (const int32_t failure = db_last_error(); failure != 0) {
        db_set_error(0);
        cx_raise(ZEKCEO(6, failure, true));
        return false;
    }
    state.origin = world;
    state.origin_type = kWorldType;
    return true;
}

// Step 2: the origin, then the FORMAT's units made current.
void origin_and_units() {
    ConversionState& state = conversion_state();
    if (!find_origin(state)) return;
    const PlantValueServices& services = plant_value_services();
    state.saved_unit = services.distance_unit();
    std::string units;
    if (!cx_member_text(state.format, "UNITS", units)) return;
    if (units == "MM") {
        services.exchange_distance_unit(kPlantMillimetres);
    } else if (units == "FEET" || units == "FINCH" || units == "INCH") {
        services.exchange_distance_unit(kPlantInches);
    } else {
        cx_raise(value_error(819));
    }
}

// Steps 3 to 5: the compiled position, direction or orientation evaluated
// against the origin, in the unit that is current again.
void compiled_value(int32_t kind, std::string_view type) {
    ConversionState& state = conversion_state();
    const PlantValueServices& services = plant_value_services();
    std::string dimension;
    if (kind == 1 && cx_member_text(state.format, "DIMENSION", dimension) && dimension != "L") {
        services.exchange_distance_unit(state.saved_unit);
        return cx_raise(value_error(818));
    }
    int32_t found = 0;
    std::array<float, 3> values{};
    std::array<int32_t, 3> flags{};
    int32_t status = 0;
    DOGTEV(state.origin, state.origin_type, found, values, flags, status);
    services.exchange_distance_unit(state.saved_unit);
    if (status != 0) return cx_raise(value_error(status));
    if (found != kind) return cx_raise(kind_error(type));
    const double scale = kind == 1 && services.distance_unit() != kPlantMillimetres ? 25.4 : 1.0;
    const std::array<double, 3> numbers{values[0] / scale, values[1] / scale, values[2] / scale};
    ZEKPSH(kConvertStack, cx_new_value(type, numbers, state.origin, state.origin_type));
}

// Step 6: the element the identification names.
void element_reference() {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    plant_value_services().identified_element(reference, type, status);
    if (status != 0) return cx_raise(value_error(status));
    const int32_t dbref = ZEKCV(" ", 1, "DBREF", 5, false);
    cx_set_reference(dbref, reference, type);
    ZEKPSH(kConvertStack, dbref);
}

// Step 7: the FORMAT the value-with-units grammar reads a bore with.
void bore_reading_format() {
    const ConversionState& state = conversion_state();
    const int32_t format = cx_new_format();
    ZEKCPV(format, state.format);
    std::string text;
    if (cx_member_text(format, "DIMENSION", text) && text != "L") return cx_raise(value_error(807));
    cx_default_member(format, "DIMENSION", "L");
    cx_default_member(format, "UNITS", plant_value_services().bore_unit() == kPlantMillimetres ? "MM" : "INCH");
    ZEKPSH(kConvertStack, format);
}

// Step 8: the length read, kept when it is a nominal bore of the column its
// form names.
void nominal_bore() {
    const PlantValueServices& services = plant_value_services();
    bool metric = true;
    nx_boolean_value(ZEKPOP(kConvertStack), metric);
    double length = 0.0;
    const bool given = nx_real_value(ZEKPOP(kConvertStack), length);
    const int32_t bore = ZEKCV(" ", 1, "BORE", 4, false);
    if (!given) return ZEKPSH(kConvertStack, bore);
    const double millimetres = services.distance_unit() == kPlantMillimetres ? length : length * 25.4;
    const double looked_up = metric ? millimetres : millimetres / 25.4;
    float nominal_mm = 0.0F;
    float nominal_inches = 0.0F;
    bool found = false;
    services.nominal_bore(metric ? kPlantMillimetres : kPlantInches, static_cast<float>(looked_up), nominal_mm,
                          nominal_inches, found);
    if (!found) {
        mr_routine_message()->Real(1, looked_up);
        return cx_raise(value_error(metric ? 808 : 820));
    }
    ZEKSOR(bore, "SIZE", nominal_mm);
    ZEKPSH(kConvertStack, bore);
}

// Step 9: the compiled expression's words, the first on top but for its
// result type.
void compiled_expression() {
    std::array<int32_t, kLineLimit * 4> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) return cx_raise(value_error(status));
    const auto length = static_cast<std::size_t>(std::clamp<int32_t>(code[0], 1, static_cast<int32_t>(code.size())));
    for (std::size_t i = length; i > 0; --i) ZEKPSH(kConvertStack, code[i - 1]);
    ZEKPSH(kConvertStack, type);
}

// The kinds of conversion a constructor asks for.
struct ConversionKind {
    std::string_view type;
    std::string_view lead;
};

constexpr ConversionKind kPosition{"POSITION", "VOSKCXCNVS POSITION "};
constexpr ConversionKind kDirection{"DIRECTION", "VOSKCXCNVS DIRECTION "};
constexpr ConversionKind kOrientation{"ORIENTATION", "VOSKCXCNVS ORIENTATION  "};
constexpr ConversionKind kReference{"DBREF", "VOSKCXCNVS DBREF "};

}  // namespace

int32_t cx_convert_text(std::string_view type, std::string_view lead, std::span<const int32_t> tokens) {
    if (tokens.empty()) return 0;
    // A constructor fills its own object; the STRING method makes one.
    const bool constructing = nx_type_name(tokens[0]) == type;
    const std::size_t text_at = constructing ? 1 : 0;
    const int32_t result =
        constructing ? tokens[0] : ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
    std::string text;
    if (text_at >= tokens.size() || !nx_string_value(tokens[text_at], text)) return result;
    if (text.find_first_not_of(' ') == std::string::npos) return result;
    const int32_t format = text_at + 1 < tokens.size() ? tokens[text_at + 1] : cx_new_format();
    // A floor under the FORMAT: whatever the line leaves above it is taken
    // off again. A line can stop between the steps that push and pop (one
    // ending in a continuation mark stops after the bore's reading FORMAT),
    // and a refused one leaves the FORMAT itself.
    const int32_t floor = ZEKCV(" ", 1, "REAL", 4, false);
    ZEKPSH(kConvertStack, floor);
    ZEKPSH(kConvertStack, format);
    std::string line(lead);
    line += cx_first_line(text).substr(0, kLineLimit - lead.size());
    const int32_t failure = CIEXEC(line);
    int32_t value = 0;
    int32_t left = 0;
    for (int32_t top = ZEKPOP(kConvertStack); top != 0 && top != floor; top = ZEKPOP(kConvertStack)) {
        if (value == 0) value = top;
        ++left;
    }
    ZEKDVT(floor);
    if (failure == 0) {
        // The value alone on the floor; anything else is a line the action
        // did not finish.
        if (left != 1 || value == format) return kind_error(type);
        return ZEKCPV(result, value) ? result : value_error(813);
    }
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(failure, module, message);
    return module == 47 && message == 15 ? kind_error(type) : failure;
}

int32_t CXPOS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return cx_convert_text(kPosition.type, kPosition.lead, tokens);
}

int32_t CXDIR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return cx_convert_text(kDirection.type, kDirection.lead, tokens);
}

int32_t CXORI(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return cx_convert_text(kOrientation.type, kOrientation.lead, tokens);
}

int32_t CXDBRF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return cx_convert_text(kReference.type, kReference.lead, tokens);
}

void CXCNVS(int32_t& step) {
    ConversionState& state = conversion_state();
    switch (step) {
        case 1:
            state = ConversionState{};
            state.format = ZEKPOP(kConvertStack);
            if (state.format == 0) cx_raise(value_error(811));
            return;
        case 2: return origin_and_units();
        case 3: return compiled_value(1, kPosition.type);
        case 4: return compiled_value(2, kDirection.type);
        case 5: return compiled_value(3, kOrientation.type);
        case 6: return element_reference();
        case 7: return bore_reading_format();
        case 8: return nominal_bore();
        case 9: return compiled_expression();
        default: cx_raise(value_error(kUnknownStep));
    }
}

}  // namespace krv
