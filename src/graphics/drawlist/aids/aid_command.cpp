// The aid command's action: its parts recorded step by step, each aid drawn
// as its last part is read.
#include <algorithm>
#include <array>
#include <optional>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/aids/aid_drawing.h"
#include "graphics/drawlist/aids/aid_entries.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/position_actions.h"
#include "language/values/position_operands.h"
#include "module/sp/token_accessors.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using Point = std::array<float, 3>;

// Carries out the aid command one numbered step at a time. AIDL either stores a part in the shared
// AidCommandState or uses the parts stored so far to draw, delete or change settings, so a drawing
// step depends on the steps that came before it. Positions, directions and lengths are evaluated
// into a local value and stored only on success. Refused values and failed evaluations are
// reported and end in LABORT.
constexpr int32_t kCommandModule = 61;
constexpr int32_t kNumberNotPositive = 320;
constexpr int32_t kTranslucencyOutside = 359;
constexpr int32_t kExpressionModule = 62;
constexpr int32_t kNotPositionOrOrientation = 337;
constexpr int32_t kNotDirection = 338;
constexpr int32_t kKernelModule = 41;
constexpr int32_t kNumberNotFound = 6;
constexpr int32_t kHighestTranslucency = 99;
constexpr int32_t kDistanceUnit = name_code("DIST");
constexpr float kDefaultProportion = 0.2F;

// The command's parts (a shared record): kept between its steps and, as the
// aid number is, between commands.
struct AidCommandState {
    // Stays in force for later aids until another number is given, or until choosing a kind or an
    // unlisted step sets it back to kNoAidNumber.
    int32_t aid_number = kNoAidNumber;
    int32_t line_style = 0;
    Point first{};
    Point second{};  // also the box sides X, Y and Z
    Point third{};   // also the orientation angles
    Point direction{};
    float length = 0.0F;
    float proportion = kDefaultProportion;
    float size = 0.0F;
    bool solid = false;
    // Counts from 1: the values 1, 2 and 3 pick the X, Y and Z side in second.
    int32_t dimension = 1;
    std::array<int32_t, kAidTextWords> text{};
    std::optional<AidKind> target;  // none: every list
};

// One record serves the whole program, so what one call of AIDL stores is there for the next.
AidCommandState& command_state() {
    static AidCommandState state;
    return state;
}

// The result is always false, so a caller can report, abandon the command and leave in one return
// statement.
bool refused(int32_t module, int32_t number) {
    ERROR(module, number, true);
    LABORT();
    return false;
}

// The counterpart of refused for a status handed back by a called routine, which MOLMES turns into
// the message.
bool failed(int32_t status) {
    MOLMES(status);
    LABORT();
    return false;
}

// The command's last position, direction or orientation of the wanted kind,
// in world co-ordinates; false, the command abandoned, when it is of another
// kind or cannot be evaluated.
bool evaluated(int32_t wanted, int32_t wrong_kind, Point& value) {
    std::array<int32_t, kPositionStreamWords> code{};
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(code, kind, status);
    if (status != 0) return failed(status);
    // The kind is checked before evaluation, so an expression of the wrong kind gets its own error
    // and not an evaluation failure.
    if (kind != wanted) return refused(kExpressionModule, wrong_kind);
    std::array<int32_t, 2> frame{};
    CGETEL(kWorldType, status, frame);
    if (status != 0) return failed(status);
    // The first code word is used as the stream's length and is clamped to keep the span inside
    // the array: 0 becomes 1, and anything above kPositionStreamWords becomes that limit.
    const auto length = static_cast<std::size_t>(std::clamp<int32_t>(code[0], 1, kPositionStreamWords));
    Point result{};
    std::array<int32_t, 3> axes{};
    DOEVST(std::span<const int32_t>(code).first(length), frame, kWorldType, kind, result, axes, status);
    if (status != 0) return failed(status);
    // The caller's value is written only here, so it is unchanged after any failure.
    value = result;
    return true;
}

bool evaluated_position(Point& value) { return evaluated(kPositionResult, kNotPositionOrOrientation, value); }

// The last expression's real in millimetres.
bool value_with_units(float& value) { return EXGERU(kDistanceUnit, value); }

void set_aid_number() {
    const int32_t number = TKVALI();
    // Zero is refused like a negative number, and the number in force stays.
    if (number <= 0) {
        refused(kCommandModule, kNumberNotPositive);
        return;
    }
    command_state().aid_number = number;
}

void take_text_expression() {
    AidCommandState& state = command_state();
    std::array<int32_t, kAidTextWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) {
        failed(status);
        return;
    }
    // What is kept is the expression's compiled code, which step 6 passes to add_text_aid; step 5
    // must therefore come first.
    state.text = code;
}

void add_line(const AidCommandState& state) {
    ALINDR(state.first, state.second, state.aid_number, state.line_style, kAidColour);
}

void add_tangent_arc() {
    AidCommandState& state = command_state();
    Point tangent{};
    if (!evaluated_position(tangent)) return;
    state.third = tangent;
    Point middle{};
    // At first third holds the tangent position. It is replaced by a middle point, so that AARCDR
    // gets three points just as in add_arc_through. When no middle point can be found, a straight
    // line from first to second is drawn instead.
    if (!tangent_arc_middle(state.first, state.second, state.third, middle)) return add_line(state);
    state.third = middle;
    AARCDR(state.first, state.second, state.third, state.aid_number, state.line_style, kAidColour);
}

void add_arc_through() {
    AidCommandState& state = command_state();
    Point through{};
    if (!evaluated_position(through)) return;
    state.third = through;
    AARCDR(state.first, state.second, state.third, state.aid_number, state.line_style, kAidColour);
}

void choose_target(AidKind kind) {
    command_state().target = kind;
    // A number given before the kind is forgotten here, so step 10 needs one given after it.
    command_state().aid_number = kNoAidNumber;
}

void delete_by_number() {
    const AidCommandState& state = command_state();
    if (!state.target) {
        // With no kind chosen every list is tried, and lists without the number are passed over
        // silently. With a kind chosen, a number that is not found is reported, but the command is
        // not abandoned.
        for (int32_t kind = 0; kind < kAidKinds; ++kind) delete_aids_by_number(static_cast<AidKind>(kind), state.aid_number);
        return;
    }
    if (!delete_aids_by_number(*state.target, state.aid_number)) ERROR(kKernelModule, kNumberNotFound, true);
}

void set_translucency() {
    const int32_t translucency = TKVALI();
    // Both ends are allowed: 0 and 99 are accepted, -1 and 100 are refused.
    if (translucency < 0 || translucency > kHighestTranslucency) {
        refused(kCommandModule, kTranslucencyOutside);
        return;
    }
    aid_settings().translucency = translucency;
}

void switch_ce_arrow() {
    AidSettings& settings = aid_settings();
    // Only the lowest bit of the token's value decides between on and off.
    settings.ce_arrow_on = (TKONOF() & 1) != 0;
    if (settings.ce_arrow_on) return DRCEAR();
    if (pelvane::GLXIST(kCeArrowSegment) == 1) pelvane::GLDELE(kCeArrowSegment);
}

void set_ce_arrow_kind(std::size_t kind) {
    AidSettings& settings = aid_settings();
    settings.ce_arrow_kind = drawlist_names::kCeArrowKinds[kind];
    // Length and proportion come from the command's record, so the steps that set them must run
    // before this one. An arrow that is switched off only has its settings stored, for DRCEAR to
    // draw when it is switched on.
    settings.ce_arrow_length = command_state().length;
    settings.ce_arrow_proportion = command_state().proportion;
    if (settings.ce_arrow_on) DRCEAR();
}

void start_solid() {
    // Clears what an earlier aid left, so that a part the command omits is zero and not an old
    // value. The aid number is kept.
    AidCommandState& state = command_state();
    state.first = {};
    state.second = {};
    state.third = {};
    state.size = 0.0F;
    state.length = 0.0F;
    state.solid = false;
}

void evaluate_into(Point& target, int32_t kind, int32_t wrong_kind) {
    Point value{};
    // A failed evaluation leaves the target with its earlier value.
    if (evaluated(kind, wrong_kind, value)) target = value;
}

void value_into(float& target) {
    float value = 0.0F;
    if (value_with_units(value)) target = value;
}

}  // namespace

// The step is only read, although it is passed by reference.
void AIDL(int32_t& step) {
    const Trace trace("aids/AIDL");
    AidCommandState& state = command_state();
    switch (step) {
        case 2: set_aid_number(); break;
        case 3: case 11: evaluate_into(state.first, kPositionResult, kNotPositionOrOrientation); break;
        case 4: {
            Point value{};
            if (!evaluated_position(value)) break;
            state.second = value;
            // A new end point sets the line style back to 0, so a style chosen in steps 18 to 21
            // counts only when it comes after this step.
            state.line_style = 0;
            break;
        }
        case 5: take_text_expression(); break;
        case 6: {
            Point value{};
            if (!evaluated_position(value)) break;
            state.first = value;
            add_text_aid(state.aid_number, state.first, state.text);
            break;
        }
        case 7: choose_target(AidKind::line); break;
        case 8: choose_target(AidKind::text); break;
        case 14: choose_target(AidKind::arrow); break;
        case 23: choose_target(AidKind::arc); break;
        case 33: choose_target(AidKind::sphere); break;
        case 34: choose_target(AidKind::box); break;
        case 37: choose_target(AidKind::cylinder); break;
        case 45: state.target.reset(); break;
        case 9:
            // With no kind chosen, AIDDEL is called as in step 38.
            if (state.target) delete_aids_of_kind(*state.target);
            else AIDDEL();
            break;
        case 10: delete_by_number(); break;
        case 12: evaluate_into(state.direction, kDirectionResult, kNotDirection); break;
        case 13: add_arrow_aid(state.aid_number, state.first, state.direction, state.length, state.proportion); break;
        case 15: {
            float value = 0.0F;
            if (!value_with_units(value)) break;
            state.length = value;
            // A new length brings back the default proportion of 0.2, so step 16 must follow this
            // step to have an effect.
            state.proportion = kDefaultProportion;
            break;
        }
        case 16: state.proportion = TKVALR(); break;
        case 17: add_line(state); break;
        // Steps 18 to 21 give styles 1 to 4.
        case 18: case 19: case 20: case 21: state.line_style = step - 17; break;
        case 22: add_tangent_arc(); break;
        case 24: add_sphere_aid(state.aid_number, state.first, state.size); break;
        // Steps 25, 26 and 27 give dimensions 1, 2 and 3, which step 29 uses as an index less one.
        // After step 26, for example, the value goes to second[1], the Y side.
        case 25: case 26: case 27: state.dimension = step - 24; break;
        case 28: evaluate_into(state.third, kOrientationResult, kNotPositionOrOrientation); break;
        case 29: value_into(state.second[static_cast<std::size_t>(state.dimension - 1)]); break;
        case 30: state.solid = (TKONOF() & 1) != 0; break;
        case 31: add_box_aid(state.aid_number, state.solid, state.first, state.third, state.second); break;
        case 32: start_solid(); break;
        case 35: value_into(state.size); break;
        // The size comes from step 35 and the length from step 15; start_solid sets both to zero,
        // so it has to run before them.
        case 36: add_cylinder_aid(state.aid_number, state.solid, state.first, state.third, state.size, state.length); break;
        case 38: AIDDEL(); break;
        case 39: set_translucency(); break;
        case 40: switch_ce_arrow(); break;
        case 41: case 42: case 43: set_ce_arrow_kind(static_cast<std::size_t>(step - 41)); break;
        case 44: add_arc_through(); break;
        // Any step not listed above, such as 1, only forgets the aid number.
        default: state.aid_number = kNoAidNumber; break;
    }
}

}  // namespace krv
