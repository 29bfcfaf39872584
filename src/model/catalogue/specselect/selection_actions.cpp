// The selection command and its answer actions: the target, the answers by
// value, word and specification, and the steps that collect, search, name
// or re-read the component.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/command_abort.h"
#include "language/expressions/compile_state.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "model/catalogue/specselect/selection_elements.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "module/element_identification.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace selection_actions {
namespace {

using namespace selection_names;

constexpr int32_t kPlainUnit = name_code("NONE");
constexpr int32_t kBoreUnit = name_code("BORE");
constexpr int32_t kDistanceUnit = name_code("DIST");

// E and T of the command, the bore read before its connection number is
// known, and the attribute a WITH answer named.
struct SelectionCommandRecord {
    ElementReference element{};
    int32_t type = 0;
    float pending_value = 0.0F;
    int32_t remembered = 0;
};

// One record lasts from call to call, because a command arrives as separate steps. SELEC step 1
// fills it, and SELTY, WIVL and WIWOR work from what it stored.
SelectionCommandRecord& selection_command() {
    static SelectionCommandRecord record;
    return record;
}

void unknown_step() { refuse_command(2, 160); }

// The message's arguments have to be set before the refusal that uses them.
void refuse_for_element(int32_t number) {
    MRSREF(1, selection_command().element);
    MRSHSH(1, kSpecReference);
    refuse_command(kSelectionModule, number);
}

// A failed answer abandons the command with the search's reason.
void checked(int32_t status) {
    if (status == 0) return;
    refuse_command(kAnswerModule, status);
}

// Unlike the preset answers of the element, an answer the user typed must be accepted by the
// table, or the command is abandoned.
void numeric_answer(int32_t attribute, float value, int32_t qualifier) {
    int32_t status = 0;
    SPATT(attribute, value, qualifier, status);
    checked(status);
}

void text_answer(int32_t attribute, std::span<const int32_t> text, int32_t qualifier) {
    // A text longer than an answer can hold is cut to kAnswerTextLength and not refused.
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), kAnswerTextLength));
    int32_t status = 0;
    SPATX(attribute, text, length, qualifier, status);
    checked(status);
}

// The connection number typed before a bore, and before a connection type.
int32_t typed_bore_number() { return static_cast<int32_t>(std::lround(selection_command().pending_value)); }
int32_t typed_number() { return TKVALI(); }

// The word or number token as a text, one character a word.
std::span<const int32_t> token_text(bool word, std::array<int32_t, kNumberCharacters>& text) {
    // The returned span looks into the caller's buffer, so that buffer must outlive it. The
    // reported length is clamped to the buffer's size.
    const int32_t length = word ? TKWRDA(text) : TKNUMA(text);
    return std::span<const int32_t>(text).first(
        static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kNumberCharacters)));
}

}  // namespace
}  // namespace selection_actions

// Step 1 has to come first: it records the element and type that the later steps hand on, and
// resets the action they are judged by. Steps 2 to 6 each run one stage and then share the test at
// the end, which abandons the command if the stage left any action other than applied.
void SELEC(int32_t& step) {
    using namespace selection_actions;
    const RoutineTrace<kActionsFlag> trace("specselect/SELEC");
    SelectionCommandRecord& command = selection_command();
    ChooseRecord& record = choose_record();
    switch (step) {
        case 1:
            // Also clears the pending value and remembered attribute, so nothing carries over from
            // an earlier command.
            command = {current_reference(), current_element_type(), 0.0F, 0};
            record.action = kChoiceApplied;
            SPINI();
            record.quiet = false;
            return;
        case 2: SLDEFQ(command.element, command.type); break;
        case 3: GODOSL(command.element, command.type); break;
        case 4: SLSPCO(command.element, command.type); break;
        case 5: RESELQ(command.element, command.type); break;
        case 6: {
            std::array<int32_t, kNumberCharacters> text{};
            // The short code is taken from a number token, and its characters stay in the local
            // buffer until SHORTC returns.
            const std::span<const int32_t> code = token_text(false, text);
            SHORTC(command.element, command.type, code, static_cast<int32_t>(code.size()));
            break;
        }
        default: return unknown_step();
    }
    if (record.action != kChoiceApplied) LABORT();
}

// Each step names a kind of target, which the element's type must allow before SSETKY is given it.
// Most steps pass the same attribute as both keys; a component at step 8 passes its own reference
// together with kFollowOn.
void SELTY(int32_t& step) {
    using namespace selection_actions;
    const RoutineTrace<kActionsFlag> trace("specselect/SELTY");
    const int32_t type = selection_command().type;
    const bool piping = IPCOMP(type) > 0;
    const bool hanger = IHCOMP(type) > 0;
    const bool piping_further = type == kPipingFurtherType;
    const bool hanger_further = type == kHangerFurtherType;
    struct Target {
        bool allowed;
        int32_t attribute;
    };
    Target target{false, 0};
    switch (step) {
        case 1: target = {piping || hanger, kSpecReference}; break;
        case 2: target = {piping, kTubeReference}; break;
        case 3: target = {piping_further, kHeadTubeReference}; break;
        case 4: target = {hanger, kRodReference}; break;
        case 5: target = {hanger_further, kHeadRodReference}; break;
        // The same word serves both kinds of element: the further type gets its head tube, a
        // component its own tube. Step 7 does this for rods.
        case 6: target = {piping || piping_further, piping_further ? kHeadTubeReference : kTubeReference}; break;
        case 7: target = {hanger || hanger_further, hanger_further ? kHeadRodReference : kRodReference}; break;
        case 8:
            if (piping || hanger) return SSETKY(kSpecReference, kFollowOn);
            // If the type is neither of the two, the rod attribute picked here is not used,
            // because allowed is false.
            target = {piping_further || hanger_further, piping_further ? kHeadTubeReference : kHeadRodReference};
            break;
        default: return unknown_step();
    }
    // The message number follows the step: step 2 gives 22 and step 7 gives 27. Step 8 gives 28,
    // the number RESELQ also reports when the target cannot be read.
    if (!target.allowed) return refuse_for_element(20 + step);
    SSETKY(target.attribute, target.attribute);
}

void WIID(int32_t& /*step*/) {
    using namespace selection_actions;
    const RoutineTrace<kActionsFlag> trace("specselect/WIID");
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    // A failed identification has its own message written by MOLMES, so the command is abandoned
    // without a second one.
    IDGTEV(reference, type, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    // Any element can be identified, so its type is checked before SNSPEC receives it.
    if (type != catalogue_names::kSpecification) {
        MRSREF(1, reference);
        return refuse_command(kSelectionModule, 29);
    }
    SNSPEC(reference);
}

// Steps 4 to 12 choose a unit, an attribute and a qualifier, then share one read and one answer at
// the end. Steps 1 to 3 return early because they deal with the value whose meaning is still open.
void WIVL(int32_t& step) {
    using namespace selection_actions;
    const RoutineTrace<kActionsFlag> trace("specselect/WIVL");
    SelectionCommandRecord& command = selection_command();
    struct Numeric {
        int32_t unit;
        int32_t attribute;
        int32_t qualifier;
    };
    Numeric answer{kPlainUnit, 0, 0};
    switch (step) {
        // A bore's connection number comes before the bore when both are
        // given: the first value waits until it is known which it was.
        case 1: return;
        case 2: {
            float value = 0.0F;
            // If no value can be read, the step ends without an answer, and pending_value keeps
            // what it had.
            if (!EXGERU(kBoreUnit, value)) return;
            // Typed as 2 and then 100, the 2 is kept here, and step 4 uses it as the connection
            // for the bore 100. Typed as 100 alone, step 3 answers it as the bore with qualifier
            // 0.
            command.pending_value = value;
            return;
        }
        // The one value was the bore, for no connection in particular.
        case 3: return numeric_answer(kBore, command.pending_value, 0);
        // The waiting value turned out to be the connection number. It is held as a float, so it
        // is rounded: 1.9999 becomes 2, where a plain cast would give 1.
        case 4: answer = {kBoreUnit, kBore, typed_bore_number()}; break;
        case 5: answer = {kPlainUnit, kElementValue1, 0}; break;
        case 6: answer = {kDistanceUnit, kElementValue2, 0}; break;
        // The bore is tied to the current element's own arrive number, or 1 if it has none; step 8
        // does the same for leave, with 2.
        case 7: answer = {kBoreUnit, kBore, arrive_number(1)}; break;
        case 8: answer = {kBoreUnit, kBore, leave_number(2)}; break;
        case 9: answer = {kPlainUnit, kBranchValue2, 0}; break;
        case 10: answer = {kPlainUnit, kBranchValue1, 0}; break;
        case 11: answer = {kPlainUnit, kFurtherValue, 0}; break;
        case 12: answer = {kDistanceUnit, kElementValue3, 0}; break;
        default: return unknown_step();
    }
    float value = 0.0F;
    if (!EXGERU(answer.unit, value)) return;
    numeric_answer(answer.attribute, value, answer.qualifier);
}

// Steps 1 to 5 and 8 take a word, and 9 to 14 take a number token for the same answers in the same
// order. Steps 6 and 7 stand apart: one remembers an attribute, the other gives it a numeric
// value.
void WIWOR(int32_t& step) {
    using namespace selection_actions;
    const RoutineTrace<kActionsFlag> trace("specselect/WIWOR");
    SelectionCommandRecord& command = selection_command();
    if (step == 6) {
        // An attribute the token stands for is preferred; when there is none, the word's own code
        // is remembered. Steps 7, 8 and 14 depend on this having run earlier in the command.
        command.remembered = TKATTR() != 0 ? TKATTR() : TKWRDH();
        return;
    }
    if (step == 7) {
        float value = 0.0F;
        if (!EXGERU(kPlainUnit, value)) return;
        return numeric_answer(command.remembered, value, 0);
    }
    if (step < 1 || step > 14) return unknown_step();
    std::array<int32_t, kNumberCharacters> buffer{};
    const std::span<const int32_t> text = token_text(step <= 8, buffer);
    // Brings the number steps onto the word forms: step 11 becomes form 3, a connection at a typed
    // number.
    const int32_t form = step <= 8 ? step : step - 8;
    switch (form) {
        case 1: return text_answer(kFurtherText, text, 0);
        case 2: return text_answer(kElementType, text, 0);
        case 3: return text_answer(kConnection, text, typed_number());
        case 4: return text_answer(kConnection, text, arrive_number(1));
        case 5: return text_answer(kConnection, text, leave_number(2));
        // Just steps 8 and 14 arrive here, as forms 8 and 6, since step 7 has already returned.
        default: return text_answer(command.remembered, text, 0);
    }
}

}  // namespace krv
