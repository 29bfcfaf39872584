// Module notation inside macro expressions: attributes of the current or
// an identified element, elements, positions written in command syntax and
// p-point or p-line attributes become macro values on EXPRSN. Attributes
// are held as handles that name the element and the attribute; the handle
// is read where the notation asks for the value.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_operand.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_actions.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/expressions/position_actions.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_results.h"
#include "language/values/pline_operands.h"
#include "language/values/ppoint_operands.h"
#include "language/values/zizoz/value_operands.h"
#include "system/text/name_codes.h"

namespace krv {
// Its own namespace: the folder's files are compiled together.
namespace notation {
namespace {

// CXCONS is called once per step of a parse, and the steps pass their work along in two places:
// values on the EXPRSN stack and the attribute being described in one shared ConstantsState. Steps
// 1, 9 and 10 fill that state without pushing anything, and step 8 turns it into a handle, so one
// of them must come before it. Steps 2 to 5 replace what lies on top of the stack, while 6 and 7
// push something new. Failures travel as ERROR tokens on the stack, and the steps that pop a value
// hand such a token on unchanged.
constexpr int32_t kValueKindProperty = name_code("TYPE");
constexpr int32_t kValueCountProperty = name_code("SIZE");
// The qualifier ATCATT gives when the syntax read none.
constexpr int32_t kNoQualifier = 776966;
// A phrase's block holds at most an identification list.
constexpr std::size_t kPhraseWords = 500;
constexpr int32_t kNullElement = 102;
constexpr int32_t kNotAnArray = 806;
constexpr int32_t kNotAValue = 813;
// Also the answer of phrase_attribute_size, and so for a p-line whose attribute size cannot be
// read.
constexpr int32_t kPpointRefused = 260;
constexpr int32_t kPlineRefused = 261;
// P-point values a handle cannot name: the connection word and the grade
// are words of the p-point, not values of an attribute.
constexpr std::array<int32_t, 2> kRefusedPpointAttributes{name_code("PPCO"), name_code("PGRD")};
// P-line directions and texts.
constexpr std::array<int32_t, 6> kRefusedPlineAttributes{name_code("PLDIR"), name_code("PLAX"), name_code("PLID"),
                                                         name_code("PLKEY"), name_code("PLTX"), name_code("PLDE")};

// What one parse of module notation keeps from step to step.
struct ConstantsState {
    // Both words zero stand for no element.
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t attribute = 0;
    // Indices count from 1; first and last both 1 describe a single value.
    int32_t first = 1;
    int32_t last = 1;
    // For a p-point its number, for a p-line its key.
    int32_t qualifier = 0;
    // Kept rather than pushed, until step 8 reports it in place of a handle.
    int32_t error = 0;
};

// A single state for the whole process: starting another parse between the step that fills it and
// step 8 would overwrite the attribute.
ConstantsState& constants_state() {
    static ConstantsState state;
    return state;
}

int32_t error_of(int32_t module, int32_t message) { return ZEKCEO(module, message, true); }

void push(int32_t token) { ZEKPSH("EXPRSN", token); }

// Looks at the error flag alone; undefined and untyped tokens do not count as errors here.
bool is_error(int32_t token) {
    bool error = false;
    bool undefined = false;
    bool untyped = false;
    ZEKBAD(token, error, undefined, untyped);
    return error;
}

// The field is filled with blanks first and the trailing ones are cut, so the result can be
// compared with plain names such as "POSITION".
std::string type_of(int32_t token) {
    std::array<char, 64> field{};
    field.fill(' ');
    ZEKGTY(token, field);
    std::string type(field.data(), field.size());
    type.erase(type.find_last_not_of(' ') + 1);
    return type;
}

int32_t new_dbref(std::span<const int32_t, 2> element, int32_t type) {
    const int32_t dbref = ZEKCV(" ", 1, "DBREF", 5, false);
    cx_set_reference(dbref, element, type);
    return dbref;
}

// The element the command's identification names; false with the error
// (2, n) pushed when it fails.
bool identified(std::array<int32_t, 2>& element, int32_t& type, int32_t& error) {
    // The error token is only handed back through the parameter. Callers push it themselves, after
    // popping whatever the step has to replace.
    int32_t status = 0;
    plant_value_services().identified_element(element, type, status);
    if (status == 0) return true;
    error = error_of(2, status);
    return false;
}

// The token to invoke a method on, or the ERROR the method gave (the error
// of a type without it when it gave none).
int32_t invoked(std::string_view method, std::span<const int32_t> tokens) {
    int32_t result = 0;
    // The second condition keeps an error the method gave itself; only a failure without a token
    // gets the general one.
    if (ZEKMIN(method, tokens, static_cast<int32_t>(tokens.size()), result) != 1 && result == 0) {
        return NXERNF(method, static_cast<int32_t>(method.size()), tokens, static_cast<int32_t>(tokens.size()));
    }
    return result;
}

// Step 1.
void attribute_reference() {
    ConstantsState& state = constants_state();
    // Drops everything an earlier parse left, its error included.
    state = ConstantsState{};
    DGETF(kDbSettingReference, state.element);
    // Having no current element is no failure at this point: the reference stays zero and the
    // kernel error is cleared, so that later calls do not find it pending.
    if (db_last_error() != 0) {
        db_set_error(0);
        state.element = {};
    }
    const PlantValueServices& services = plant_value_services();
    // The service is optional, so the pointer is tested before the call. For an implied tube the
    // kernel is not asked for a type.
    if (services.implied_tube != nullptr && services.implied_tube()) {
        state.type = kImpliedTubeType;
    } else {
        DGETI(kDbSettingHardType, state.type);
        if (db_last_error() != 0) db_set_error(0);
    }
    int32_t kind = 0;
    ATCATT(state.attribute, kind, state.first, state.last, state.qualifier, state.error);
    // The marker for an absent qualifier becomes 0, the value the handle carries when there is
    // none.
    if (state.qualifier == kNoQualifier) state.qualifier = 0;
}

// Step 2: the index lies on top of the handle.
void indexed() {
    // Both tokens are popped before any test, so each way out takes two off the stack and puts one
    // back.
    const int32_t index = ZEKPOP("EXPRSN");
    const int32_t handle = ZEKPOP("EXPRSN");
    // When both tokens are errors, the handle's is the one passed on.
    if (is_error(handle)) return push(handle);
    double number = 0.0;
    if (is_error(index)) return push(index);
    if (!nx_real_value(index, number)) return push(NXERUS(2, "INDEX", 5));
    if (type_of(handle) != "DBARRATT") return push(error_of(2, kNotAnArray));
    const std::array<int32_t, 2> call{handle, index};
    int32_t count = 2;
    int32_t error = 0;
    push(CXATGI(call, count, error));
}

// Step 3.
void handle_element() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t error = 0;
    // The identification is read before the pop, but its failure is reported only if the handle is
    // not already an error: the earlier error wins.
    const bool found = identified(element, type, error);
    const int32_t handle = ZEKPOP("EXPRSN");
    if (is_error(handle)) return push(handle);
    if (!found) return push(error);
    if (element[0] == 0 && element[1] == 0) return push(error_of(2, kNullElement));
    // Only the element inside the handle is exchanged; its attribute, index and qualifier stay as
    // step 8 set them.
    if (const int32_t reference = ZEKGSM(handle, "REF"); reference != 0) {
        ZEKCPV(reference, new_dbref(element, type));
    }
    push(handle);
}

// Step 4.
void dereferenced() {
    const int32_t value = ZEKPOP("EXPRSN");
    // Without this test the method would be invoked on the ERROR and the first cause would be
    // lost.
    if (is_error(value)) return push(value);
    const std::array<int32_t, 1> call{value};
    push(invoked("DEREFERENCE", call));
}

// Step 5.
void relative_value() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t error = 0;
    const bool found = identified(element, type, error);
    const int32_t value = ZEKPOP("EXPRSN");
    if (is_error(value)) return push(value);
    // Comes before the test of the type, so a failed identification is an error even for a value
    // that has no frame.
    if (!found) return push(error);
    const std::string kind = type_of(value);
    // Values of other types, a REAL for example, go back unchanged.
    if (kind != "POSITION" && kind != "DIRECTION" && kind != "ORIENTATION") return push(value);
    const std::array<int32_t, 2> call{value, new_dbref(element, type)};
    push(invoked("WRT", call));
}

// Step 6: always in the world's frame.
void geometric_constant() {
    std::array<int32_t, 2> world{};
    // The world is looked up by its name and serves twice: as the frame to evaluate in and as the
    // reference stored with the value.
    DNTGTS(0, name_code("NAME"), "/*", 2, world);
    if (const int32_t failure = db_last_error(); failure != 0) {
        db_set_error(0);
        // A failed lookup is reported under module 6, the failures of the evaluation under module
        // 2.
        return push(error_of(6, failure));
    }
    int32_t kind = 0;
    std::array<float, 3> values{};
    std::array<int32_t, 3> flags{};
    int32_t status = 0;
    DOGTEV(world, kWorldType, kind, values, flags, status);
    if (status != 0) return push(error_of(2, status));
    static constexpr std::array<std::string_view, 3> kKinds{"POSITION", "DIRECTION", "ORIENTATION"};
    if (kind < 1 || kind > 3) return push(error_of(2, kNotAValue));
    // Only a position is a length and needs the unit: with a unit other than millimetres 254.0
    // becomes 10.0, while directions and orientations keep their numbers.
    const double scale = kind == 1 && plant_value_services().distance_unit() != kPlantMillimetres ? 25.4 : 1.0;
    const std::array<double, 3> numbers{values[0] / scale, values[1] / scale, values[2] / scale};
    // Kinds count from 1 and the table from 0, so kind 3 takes entry 2, "ORIENTATION". The range
    // test above must come first.
    push(cx_new_value(kKinds[static_cast<std::size_t>(kind - 1)], numbers, world, kWorldType));
}

// Step 7.
void notation_element() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t error = 0;
    if (!identified(element, type, error)) return push(error);
    push(new_dbref(element, type));
}

// Step 8.
void attribute_handle() {
    const ConstantsState& state = constants_state();
    // An error from step 1, 9 or 10 surfaces here and no handle is made.
    if (state.error != 0) return push(error_of(2, state.error));
    int32_t size = 0;
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(state.attribute, kValueCountProperty, size, status);
    if (status == 0) ATAINT(state.attribute, kValueKindProperty, kind, status);
    const bool single_kind = kind == 4 || kind == 7 || kind == 8 || kind == 9;
    // If the dictionary cannot be read the handle falls back to a plain DBATT, without an error at
    // this step.
    const bool array = status == 0 && size > 1 && !single_kind;
    const int32_t handle = array ? ZEKCV(" ", 1, "DBARRATT", 8, false) : ZEKCV(" ", 1, "DBATT", 5, false);
    if (array) {
        // An array handle keeps the whole range, a plain one only its first index.
        ZEKSOR(handle, "INDEXBEG", state.first);
        ZEKSOR(handle, "INDEXEND", state.last);
    } else {
        ZEKSOR(handle, "INDEX", state.first);
    }
    if (const int32_t reference = ZEKGSM(handle, "REF"); reference != 0) {
        ZEKCPV(reference, new_dbref(state.element, state.type));
    }
    ZEKSOR(handle, "HASH", state.attribute);
    ZEKSOR(handle, "QUALIFIER", state.qualifier);
    push(handle);
}

// The last index of a phrase's attribute is its number of values; the
// dictionary not knowing it refuses the phrase.
void phrase_attribute_size(ConstantsState& state) {
    // Shared by steps 9 and 10, which call it last, once the attribute has passed their lists of
    // refused ones.
    int32_t size = 0;
    int32_t status = 0;
    ATAINT(state.attribute, kValueCountProperty, size, status);
    if (status != 0) {
        state.error = kPpointRefused;
        return;
    }
    state.first = 1;
    // A size of 0 still gives the range 1 to 1; a size of 3 gives 1 to 3.
    state.last = std::max(size, 1);
}

// On false the status is already in the state, so the caller only has to return.
bool finished_phrase(std::array<int32_t, kPhraseWords>& block, ConstantsState& state) {
    int32_t kind = 0;
    int32_t status = 0;
    plant_value_services().finished_phrase(block, kind, status);
    if (status == 0) return true;
    state.error = status;
    return false;
}

// Step 9.
void ppoint_attribute() {
    // Nothing is pushed by this step, not even on failure; the outcome waits in the state for step
    // 8.
    ConstantsState& state = constants_state();
    state = ConstantsState{};
    std::array<int32_t, kPhraseWords> block{};
    if (!finished_phrase(block, state)) return;
    const PlantValueServices& services = plant_value_services();
    const bool tube = services.implied_tube != nullptr && services.implied_tube();
    int32_t number = 0;
    int32_t extra = 0;
    int32_t status = 0;
    PPEVST(block, tube, number, extra, state.element, state.type, state.attribute, status);
    if (status != 0) {
        state.error = status;
        return;
    }
    // The handle has no place for a p-point number, so it travels as the qualifier.
    state.qualifier = number;
    // A phrase with anything extra is refused too, as the state has nowhere to keep it.
    if (extra != 0 || std::find(kRefusedPpointAttributes.begin(), kRefusedPpointAttributes.end(),
                                state.attribute) != kRefusedPpointAttributes.end()) {
        state.error = kPpointRefused;
        return;
    }
    phrase_attribute_size(state);
}

// Step 10.
void pline_attribute() {
    // Like step 9, leaves its outcome in the state and pushes nothing.
    ConstantsState& state = constants_state();
    state = ConstantsState{};
    std::array<int32_t, kPhraseWords> block{};
    if (!finished_phrase(block, state)) return;
    std::array<int32_t, kPlineRequestWords> request{};
    int32_t status = 0;
    PLEVST(block, request, status);
    if (status != 0) {
        state.error = status;
        return;
    }
    namespace w = pline_request;
    state.element = {request[w::kElement], request[w::kElement + 1]};
    state.type = request[w::kType];
    state.qualifier = request[w::kKey];
    state.attribute = request[w::kAttribute];
    // Without an attribute the phrase named the p-line itself, and a code is chosen by what was
    // named. PLDIR and PLID are both on the refused list below, so of these three only PLPOS, for
    // a place, gets through to a handle.
    if (state.attribute == 0) {
        switch (request[w::kNamed]) {
            case pline_named::kAxis: state.attribute = name_code("PLDIR"); break;
            case pline_named::kPlace: state.attribute = name_code("PLPOS"); break;
            default: state.attribute = name_code("PLID"); break;
        }
    }
    if (std::find(kRefusedPlineAttributes.begin(), kRefusedPlineAttributes.end(), state.attribute) !=
        kRefusedPlineAttributes.end()) {
        state.error = kPlineRefused;
        return;
    }
    phrase_attribute_size(state);
}

}  // namespace
}  // namespace notation

// The step number is only read, never changed. The steps return nothing: their results are on the
// stack or in the state.
void CXCONS(int32_t& step) {
    using namespace notation;
    switch (step) {
        case 1: return attribute_reference();
        case 2: return indexed();
        case 3: return handle_element();
        case 4: return dereferenced();
        case 5: return relative_value();
        case 6: return geometric_constant();
        case 7: return notation_element();
        case 8: return attribute_handle();
        case 9: return ppoint_attribute();
        case 10: return pline_attribute();
        // A number outside 1 to 10, such as 11, is raised at once instead of being pushed, so the
        // stack is left as it was.
        default: cx_raise(error_of(2, 160));
    }
}

}  // namespace krv
