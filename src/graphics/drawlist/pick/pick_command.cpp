// The PICK command's steps: the result variable made an ARRAY, the
// selection expression for p-lines kept, the pick of a p-line, element or
// p-point waited for, and the answer and the pick line stored in the array.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/project/command_abort.h"
#include "graphics/drawlist/pick/pick_command.h"
#include "language/expressions/compiled_results.h"
#include "language/macro/macro_variables.h"
#include "module/cursor_pick.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

using PickTrace = RoutineTrace<kGeneralCommandsFlag>;

// PICK runs one step per call, and the steps share the static record returned by PICKRS. The
// default step checks the result variable and keeps it there, and step 2 may then add a selection
// expression to the separate pick state. Steps 3, 5 and 6 wait for a p-line, an element or a
// p-point and leave its text, position and direction in the record. Step 4 writes these to the
// variable, so it has to come after one of the picks.
constexpr std::size_t kPickVariableRecord = 3 + 80;
constexpr int32_t kPickWholeName = 1;
constexpr int32_t kPickElement = 2;
constexpr int32_t kPickWhole = 3;
constexpr int32_t kPickNotFound = 2;
constexpr int32_t kWaitingCode = 26;
constexpr int32_t kPickModule = 61;
constexpr int32_t kElementAnswer = 488;
constexpr int32_t kNoCursorGadget = 528;
constexpr int32_t kOwnTextRoom = 99;
constexpr int32_t kPickTextRoom = 100;
constexpr std::size_t kElementAnswerRoom = 256;

// Statuses 1 to 6 index the message table, whose entry 0 only fills the unused place: status 2,
// for example, gives message 28. Any other status aborts without a message. The variable's words
// from the third onward go into the message, so callers pass a record of at least three words.
void report_variable(const std::vector<int32_t>& variable, int32_t status) {
    constexpr std::array<int32_t, 7> kVariableMessages{0, 40, 28, 42, 46, 43, 44};
    if (status >= 1 && status <= 6) {
        MRSNNR(1, std::span<const int32_t>(variable).subspan(2));
        ERROR(46, kVariableMessages[static_cast<std::size_t>(status)], true);
    }
    LABORT();
}

bool set_up_variable(PickCommandRecord& r) {
    std::vector<int32_t> variable(kPickVariableRecord, 0);
    // TKVARI fills the buffer and returns the word count; the clamp keeps that count within the
    // buffer. A record needs its two leading words and at least one more, so anything under three
    // is refused.
    variable.resize(static_cast<std::size_t>(std::clamp(TKVARI(variable), 0, static_cast<int32_t>(kPickVariableRecord))));
    if (variable.size() < 3) {
        LABORT();
        return false;
    }
    int32_t status = 0;
    if (variable[0] == kPickWholeName) {
        // A record of kind 1 is first passed to ZEKKNV as kind 3, where status 2 (not found) is
        // acceptable. It then continues as kind 2 with index 1, so leading words {1, n} end up as
        // {2, 1}.
        variable[0] = kPickWhole;
        ZEKKNV(variable, status);
        if (status != 0 && status != kPickNotFound) {
            report_variable(variable, status);
            return false;
        }
        variable[0] = kPickElement;
        variable[1] = 1;
    }
    int32_t slots = 0;
    int32_t highest = 0;
    ZEKANV(variable, slots, highest, status);
    // Not found is no failure here either: a value is stored in the element and, if that works,
    // ZEKKNV is called on it. Status then holds the result of the last call made, so the one check
    // below covers every path.
    if (status == kPickNotFound) {
        const std::array<int32_t, 1> empty{0};
        ZEKSNV(variable, empty, status);
        if (status == 0) ZEKKNV(variable, status);
    }
    if (status != 0) {
        report_variable(variable, status);
        return false;
    }
    r.variable = std::move(variable);
    // Cleared for each new command, so that an expression from an earlier PICK does not apply
    // unless step 2 gives one again.
    pick_state_record().expression_given = false;
    if (!FQUDGV()) {
        ERROR(kPickModule, kNoCursorGadget, true);
        LABORT();
        return false;
    }
    return true;
}

void take_selection_expression() {
    PickStateRecord& state = pick_state_record();
    std::array<int32_t, kPickExpressionWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    // A code stream longer than the record is refused, not cut.
    EXGTST(code, type, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    // The state is written only after a good read; a refused expression leaves the flag as
    // set_up_variable put it.
    state.expression = code;
    state.expression_given = true;
}

// The wait with the kind set, put back to none whatever the pick gave.
template <typename Wait>
bool picked_with(int32_t kind, Wait wait) {
    PickStateRecord& state = pick_state_record();
    state.kind = kind;
    SCURIN(kWaitingCode);
    int32_t status = 0;
    wait(status);
    // Both resets come before the status test, so a failed pick leaves neither the kind nor the
    // input mode set.
    state.kind = 0;
    SCURIN(0);
    if (status != 0) LABORT();
    return status == 0;
}

void store_answer(PickCommandRecord& r) {
    // Fewer than three words means that no variable has been accepted by set_up_variable, so there
    // is nowhere to store the answer.
    if (r.variable.size() < 3) return;
    // Work on a copy, because the index word changes below while the record's variable stays as it
    // was set up.
    std::vector<int32_t> element = r.variable;
    element[0] = kPickElement;
    element[1] = 1;
    int32_t status = 0;
    ZEKSNV(element, r.text, status);
    // The text buffer is reused for the pick line, so the answer has to be stored in element 1
    // before this call overwrites it; the line then goes to element 2.
    PKCVLN(r.position, r.direction, r.text, kOwnTextRoom);
    element[1] = 2;
    ZEKSNV(element, r.text, status);
    if (status != 0 && status != kPickNotFound) report_variable(element, status);
}

}  // namespace

PickCommandRecord& PICKRS() {
    static PickCommandRecord record;
    return record;
}

void PICK(int32_t& step) {
    const PickTrace trace("krv_pick/PICK");
    PickCommandRecord& r = PICKRS();
    switch (step) {
        case 2: return take_selection_expression();
        case 3: {
            std::array<int32_t, 2> element{};
            std::array<int32_t, 2> pline{};
            if (picked_with(kPickLineKind, [&](int32_t& s) { PKPLN(element, pline, r.position, r.direction, s); })) {
                PKCVPL(element, pline, r.text, kPickTextRoom);
            }
            return;
        }
        case 4: return store_answer(r);
        case 5: {
            std::array<int32_t, 2> element{};
            if (picked_with(kPickElementKind, [&](int32_t& s) { PKANY(element, r.position, r.direction, s); })) {
                // The two reference words become the message's numbers 1 and 2. The buffer starts
                // out blank, so trimming its right end leaves just the message text.
                MRSINT(1, element[0]);
                MRSINT(2, element[1]);
                std::string text(kElementAnswerRoom, ' ');
                MRMESS(kPickModule, kElementAnswer, std::span<char>(text.data(), text.size()));
                r.text = counted_text(trim_right(text), kOwnTextRoom);
            }
            return;
        }
        case 6: {
            std::array<int32_t, 2> element{};
            int32_t number = 0;
            if (picked_with(kPickPointKind, [&](int32_t& s) { PKPPT(element, number, r.position, r.direction, s); })) {
                PKCVPT(element, number, r.text, kPickTextRoom);
            }
            return;
        }
        // Any step without a case of its own, such as 1, sets up the variable. The result can be
        // ignored because set_up_variable has already called LABORT on failure.
        default: set_up_variable(r); return;
    }
}

}  // namespace krv
