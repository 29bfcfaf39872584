// ---- VAR into arrays: collected selections, evaluated expressions, names -----------
// The array forms of the VAR command write one STRING element after another
// into the target array, from the element the target names on: the
// references of a selection's elements, an expression's value for each
// element of a selection or of an array, the attribute names of the current
// element, dictionary properties of an attribute or an element type, and the
// names of expression result types. Statuses of the engine's name entries
// become errors of module 46; other failures are messages of their number.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/attribute_defaults.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/var_command.h"
#include "language/macro/variable_names.h"
#include "language/macro/varutil/var_state.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using var_command::Descriptor;

constexpr int32_t kMostProperties = 100;
constexpr int32_t kMostResultTypes = 20;
constexpr int32_t kAnyError = -1;
constexpr int32_t kNoValue = 223;
constexpr int32_t kFirstNameCode = 531443;
constexpr int32_t kImpliedTube = name_code("TUBI");
constexpr int32_t kTypeAttribute = name_code("TYPE");
constexpr int32_t kNameProperty = name_code("NAME");
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kMostAttributes = 1'000;
constexpr std::string_view kErrorAreaTag = "ARMUVO Area";

constexpr std::array<std::string_view, 13> kResultTypeNames = {
    "LOGICAL", "REAL", "TEXT", "ID", "PPOINT", "POSITION", "DIRECTION", "ORIENTATION", "VAR", "RARRAY", "LARRAY",
    "IDARRAY", "IARRAY"};

struct VarArrayState {
    Descriptor target;
    int32_t next = 1;  // the element the next value goes to
    Descriptor source;
    bool has_counter = false;
    Descriptor counter;
    std::vector<int32_t> code;
    int32_t type = 0;
    std::vector<int32_t> types;
    std::vector<int32_t> properties;
    int32_t attribute = 0;
    int32_t element_type = 0;
    bool over_selection = false;
    std::vector<std::array<int32_t, 3>> selection;  // reference and type of each element
    int32_t error_area = 0;
    int32_t error_entry = 0;
};

VarArrayState& array_state() {
    static VarArrayState record;
    return record;
}

void drop_error_area() {
    VarArrayState& record = array_state();
    if (record.error_area != 0) HDLTAR(record.error_area);
    record.error_area = 0;
    record.error_entry = 0;
}

// Every failure ends the command the same way.
void abandon() {
    drop_error_area();
    var_command::finish_query_buffer();
    LABORT();
}

// A status of the engine's name entries, naming the variable.
void fail_status(int32_t status, const Descriptor& named) {
    int32_t message = 0;
    switch (status) {
        case 1: message = 40; break;
        case 2: message = 28; break;
        case 3: message = 42; break;
        case 4: message = 46; break;
        case 5: message = 43; break;
        case 6: message = 44; break;
        default: break;
    }
    if (message != 0) {
        const std::string name = var_command::descriptor_name(named);
        MRSNCH(1, name, static_cast<int32_t>(name.size()));
        PRMESS(46, message);
    }
    abandon();
}

// A failure that is a message of its number (module × 10000 + number above
// 10000, the default module's otherwise).
void fail_with_message(int32_t number) {
    MOLMES(number);
    abandon();
}

// The next element of the target; false when the command was abandoned.
bool write_next(std::string_view text) {
    VarArrayState& record = array_state();
    Descriptor element = record.target;
    element[0] = kArrayElement;
    element[1] = record.next;
    std::vector<int32_t> codes(text.begin(), text.end());
    int32_t status = 0;
    ZEKSNV(element, var_command::counted(codes), status);
    if (status != 0) {
        fail_status(status, record.target);
        return false;
    }
    ++record.next;
    return true;
}

std::string text_of(std::span<const int32_t> codes) {
    std::string text;
    for (const int32_t code : codes) text.push_back(static_cast<char>(code & 0xFF));
    return text;
}

// Step 1: the target array, emptied when its plain name was given.
void start() {
    drop_error_area();
    var_command::finish_query_buffer();
    VarArrayState& record = array_state();
    record = VarArrayState{};
    record.target = var_command::kept_identification();
    const Descriptor whole = var_command::whole_variable(record.target);
    if (record.target[0] != kArrayElement) {
        int32_t status = 0;
        ZEKKNV(whole, status);
        if (status != 0 && status != 2) return fail_status(status, whole);
        record.target = var_command::as_element(record.target);
    }
    record.next = std::max(record.target[1], 1);
    int32_t slots = 0;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(whole, slots, highest, status);
    if (status == 0) return;
    if (status != 2) return fail_status(status, whole);
    Descriptor element = record.target;
    ZEKSNV(element, var_command::counted({}), status);
    if (status != 0) return fail_status(status, whole);
    ZEKKNV(element, status);
}

// Step 2: the selection compiled last, evaluated.
void evaluate_selection() {
    const VarQueryServices& services = var_query_services();
    int32_t status = services.evaluate_selection == nullptr ? 533 : services.evaluate_selection(array_state().selection);
    CHKSTK();
    if (status != 0) fail_with_message(status);
}

// Step 3: the expression compiled last.
void take_expression() {
    VarArrayState& record = array_state();
    record.code.assign(static_cast<std::size_t>(kCodeStreamWords), 0);
    int32_t status = 0;
    EXGTST(record.code, record.type, status);
    record.has_counter = false;
    if (status != 0) fail_with_message(status);
}

// Step 4: the references of the selection's elements.
void collect() {
    for (const auto& [first, second, type] : array_state().selection) {
        std::string text = "=" + std::to_string(first) + "/" + std::to_string(second);
        if (type == kImpliedTube) text = "IL TUB OF " + text;
        if (!write_next(text)) return;
    }
}

// Steps 8, 6, 7, 9: the area of replacement texts of errors, and its entries.
void make_error_area() {
    VarArrayState& record = array_state();
    if (record.error_area != 0) return;
    HCRTAR(" ", record.error_area);
    if (record.error_area != 0) HTAGAR(record.error_area, kErrorAreaTag);
}

void add_error_entry(int32_t number) {
    VarArrayState& record = array_state();
    make_error_area();
    if (record.error_area == 0) return;
    HCRTEL(record.error_area, 1, 0, record.error_entry);
    if (record.error_entry != 0) HPUTI1(record.error_entry, 1, number);
}

void append_error_text() {
    VarArrayState& record = array_state();
    if (record.error_entry == 0) return;
    std::array<int32_t, var_command::kShortValue> codes{};
    const int32_t n = std::clamp<int32_t>(TKNUMA(codes), 0, var_command::kShortValue);
    HADDIA(record.error_entry, 0, codes, n);
}

// The replacement of an error: found says whether the area has an entry for
// it (or a default one), text its words after the number.
bool replacement(int32_t error, std::string& text) {
    const VarArrayState& record = array_state();
    if (record.error_area == 0) return false;
    int32_t fallback = 0;
    int32_t element = 0;
    while (HSCNAR(record.error_area, element)) {
        const int32_t number = HGETI1(element, 1);
        if (number == error) {
            fallback = element;
            break;
        }
        if (number == kAnyError && fallback == 0) fallback = element;
    }
    if (fallback == 0) return false;
    const int32_t words = HQLNIR(fallback);
    std::vector<int32_t> codes(static_cast<std::size_t>(std::max(words - 1, 0)));
    if (!codes.empty()) HGETIA(fallback, 2, codes, words - 1);
    text = text_of(codes);
    return true;
}

// One element's value written at the target's index - 1 + n; false when the
// command was abandoned.
bool evaluate_one(int32_t n, int32_t number, bool tube) {
    VarArrayState& record = array_state();
    if (record.has_counter) {
        const std::string count = std::to_string(number);
        int32_t status = 0;
        ZEKSNV(record.counter, var_command::counted(std::vector<int32_t>(count.begin(), count.end())), status);
        if (status != 0) {
            fail_status(status, record.counter);
            return false;
        }
    }
    const VarQueryServices& services = var_query_services();
    std::string value;
    const int32_t status = services.evaluate_expression == nullptr
                               ? 533
                               : services.evaluate_expression(record.code, record.type, tube, value);
    if (status != 0 && status != kNoValue) {
        std::string text;
        if (!replacement(status, text)) {
            fail_with_message(status);
            return false;
        }
        if (text.empty()) return true;
        value = text;
    }
    record.next = std::max(record.target[1], 1) - 1 + n;
    return write_next(value);
}

// Step 5 over the selection: each element current in turn.
void evaluate_over_selection() {
    int32_t stack = 0;
    DSAVE(stack);
    const std::vector<std::array<int32_t, 3>> elements = array_state().selection;
    int32_t n = 0;
    for (const auto& [first, second, type] : elements) {
        ++n;
        const std::array<int32_t, 2> reference{first, second};
        DGOTO(reference);
        if (const int32_t error = db_last_error(); error != 0) {
            db_set_error(0);
            DRESTO(stack);
            MRSINT(1, n);
            return fail_with_message(552);
        }
        if (!evaluate_one(n, n, type == kImpliedTube)) {
            DRESTO(stack);
            return;
        }
    }
    DRESTO(stack);
    drop_error_area();
    CHKSTK();
}

// Step 5 over the source array: each set element in index order.
void evaluate_over_array() {
    const VarArrayState& record = array_state();
    const std::string name = var_command::descriptor_name(record.source);
    const bool global = name.rfind("!!", 0) == 0;
    const std::string bare = name.substr(global ? 2 : 1);
    const int32_t token = ZEKGTK(bare, static_cast<int32_t>(bare.size()), global);
    int32_t slots = 0;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(record.source, slots, highest, status);
    if (status != 0) return fail_status(status, record.source);
    for (int32_t index = 1; index <= highest; ++index) {
        if (ZEKGET(token, index) == 0) continue;
        if (!evaluate_one(index, index, false)) return;
    }
    drop_error_area();
    CHKSTK();
}

// Step 12: the array the values are evaluated over.
void take_source() {
    VarArrayState& record = array_state();
    record.source = var_command::kept_identification();
    if (record.source[0] == kArrayElement) return fail_status(6, record.source);
    int32_t slots = 0;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(record.source, slots, highest, status);
    if (status != 0) fail_status(status, record.source);
}

std::string decoded(int32_t code) {
    std::array<int32_t, kLongestName> text{};
    int32_t length = 0;
    HSHTXT(code, text, static_cast<int32_t>(text.size()), length);
    return text_of(std::span<const int32_t>(text).first(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kLongestName))));
}

// Step 13: the names of the current element's attributes.
void attribute_names() {
    int32_t type = 0;
    DGETI(kTypeAttribute, type);
    if (const int32_t error = db_last_error(); error != 0) {
        db_set_error(0);
        MRSINT(1, error);
        return fail_with_message(150);
    }
    std::vector<int32_t> list(kMostAttributes);
    int32_t count = 0;
    int32_t status = 0;
    QATTLS(type, false, list, count, status);
    for (int32_t i = 0; i < std::clamp<int32_t>(count, 0, kMostAttributes); ++i) {
        const int32_t code = list[static_cast<std::size_t>(i)];
        if (code < kFirstNameCode) continue;
        std::array<int32_t, kLongestName> text{};
        int32_t length = 0;
        int32_t error = 0;
        ATATXT(code, kNameProperty, text, static_cast<int32_t>(text.size()), length, error);
        const std::string name =
            error == 0 ? text_of(std::span<const int32_t>(text).first(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kLongestName))))
                       : decoded(code);
        if (!write_next(name)) return;
    }
}

// Step 15: one more property to list.
void add_property() {
    VarArrayState& record = array_state();
    if (static_cast<int32_t>(record.properties.size()) >= kMostProperties) return fail_with_message(68);
    record.properties.push_back(TKWRD6());
}

// A property's value in its kind's form: integers in decimal, names decoded,
// logicals "true" or "false", texts as they are. unknown says the property
// is not one the family has.
template <typename Integer, typename Logical, typename Text>
std::string property_text(int32_t property, Integer integer, Logical logical, Text text, int32_t& status) {
    int32_t value = 0;
    integer(property, value, status);
    if (status == 0) return std::to_string(value);
    bool flag = false;
    logical(property, flag, status);
    if (status == 0) return flag ? "true" : "false";
    std::array<int32_t, var_command::kShortValue> words{};
    int32_t length = 0;
    text(property, words, length, status);
    if (status == 0) {
        return text_of(std::span<const int32_t>(words).first(
            static_cast<std::size_t>(std::clamp<int32_t>(length, 0, var_command::kShortValue))));
    }
    return {};
}

constexpr int32_t kUnknownProperty = 51;
constexpr int32_t kWrongKind = 52;

// Step 16: the attribute's properties.
void attribute_properties() {
    const VarArrayState& record = array_state();
    for (const int32_t property : record.properties) {
        const int32_t attribute = record.attribute;
        int32_t status = 0;
        std::string value = property_text(
            property, [&](int32_t p, int32_t& v, int32_t& s) { ATAINT(attribute, p, v, s); },
            [&](int32_t p, bool& v, int32_t& s) { ATALOG(attribute, p, v, s); },
            [&](int32_t p, std::span<int32_t> t, int32_t& l, int32_t& s) {
                ATATXT(attribute, p, t, static_cast<int32_t>(t.size()), l, s);
            },
            status);
        if (status == kWrongKind) {
            // A name-valued property.
            int32_t word = 0;
            ATAHAS(attribute, property, word, status);
            if (status == 0) value = decoded(word);
        }
        if (status == kUnknownProperty) {
            const std::string name = decoded(property);
            MRSNCH(1, name, static_cast<int32_t>(name.size()));
            return fail_with_message(67);
        }
        if (status != 0) value = " ";
        if (!write_next(value)) return;
    }
}

// Step 19: the element type's properties.
void element_type_properties() {
    const VarArrayState& record = array_state();
    for (const int32_t property : record.properties) {
        const int32_t type = record.element_type;
        int32_t status = 0;
        const std::string value = property_text(
            property, [&](int32_t p, int32_t& v, int32_t& s) { ATNINT(type, p, v, s); },
            [&](int32_t p, bool& v, int32_t& s) { ATNLOG(type, p, v, s); },
            [&](int32_t p, std::span<int32_t> t, int32_t& l, int32_t& s) {
                ATNTXT(type, p, t, static_cast<int32_t>(t.size()), l, s);
            },
            status);
        if (status == kUnknownProperty) {
            const std::string name = decoded(property);
            MRSNCH(1, name, static_cast<int32_t>(name.size()));
            return fail_with_message(67);
        }
        if (status != 0) {
            const std::string name = decoded(type);
            MRSNCH(1, name, static_cast<int32_t>(name.size()));
            return fail_with_message(status);
        }
        if (!write_next(value)) return;
    }
}

// Step 20 and 21: the result types of expressions, by name.
void add_result_type() {
    VarArrayState& record = array_state();
    if (static_cast<int32_t>(record.types.size()) >= kMostResultTypes) return fail_with_message(479);
    std::vector<int32_t> code(static_cast<std::size_t>(kCodeStreamWords), 0);
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) return fail_with_message(status);
    record.types.push_back(type);
}

void result_type_names() {
    for (const int32_t type : array_state().types) {
        if (type < 1 || type > static_cast<int32_t>(kResultTypeNames.size())) return fail_with_message(478);
        if (!write_next(kResultTypeNames[static_cast<std::size_t>(type - 1)])) return;
    }
}

}  // namespace

VarQueryServices& var_query_services() {
    static VarQueryServices services;
    return services;
}

void VARARR(int32_t& step) {
    VarArrayState& record = array_state();
    switch (step) {
        case 2: return evaluate_selection();
        case 3: return take_expression();
        case 4: return collect();
        case 5: return record.over_selection ? evaluate_over_selection() : evaluate_over_array();
        case 6: return add_error_entry(TKVALI());
        case 7: return append_error_text();
        case 8: return make_error_area();
        case 9: return add_error_entry(kAnyError);
        case 10: record.over_selection = true; return;
        case 11: record.over_selection = false; return;
        case 12: return take_source();
        case 13: return attribute_names();
        case 14: record.attribute = TKATTR(); return;
        case 15: return add_property();
        case 16: return attribute_properties();
        case 17:
            record.counter = var_command::kept_identification();
            record.has_counter = true;
            return;
        case 18: record.element_type = TKTYPE(); return;
        case 19: return element_type_properties();
        case 20: return add_result_type();
        case 21: return result_type_names();
        case 22: return;
        case 23: {
            // LCHDFL answers whether the value is the default.
            const bool differs = !LCHDFL(record.attribute);
            write_next(differs ? "true" : "false");
            return;
        }
        default: return start();
    }
}

}  // namespace krv
