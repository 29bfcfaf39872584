// The action of the ADD and REMOVE commands.
#include "graphics/drawlist/add/add_command.h"

#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/list_tops.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "database/project/files/db_module_table.h"
#include "graphics/drawlist/add/compiled_selection.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kCommandModule = 61;
constexpr int32_t kWrongAddedType = 357;
constexpr int32_t kTranslucencyOutside = 359;
constexpr int32_t kSelectionModule = 2;
constexpr int32_t kAllNotAdded = 556;
constexpr int32_t kModuleS = 'S';
constexpr int32_t kHighestTranslucency = 99;

// A plain ALL goes straight to REMALL and is not evaluated; any other phrase is evaluated afresh
// (append false) and its results are taken one at a time.
void remove_selection() {
    const std::vector<int32_t> selection = compiled_selection();
    if (selection.empty()) return;
    bool failed = false;
    if (plain_all(selection, failed)) return REMALL();
    if (failed) return;
    int32_t status = 0;
    EVAATT(selection, false, status);
    if (status != 0) return MOLMES(status);
    const DB_StackGuard keep;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        ElementRef element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        // A result that cannot be reached ends the whole loop, so the results after it are not
        // handled.
        if (!go_to_reference(element)) {
            db_clear_error();
            return;
        }
        ElementRef top{};
        // The current element must still be the result here, as LTOPLE starts from its type. A
        // result below a top element therefore stands for that top; one without a top is passed as
        // itself.
        if (LTOPLE(current_element_type(), top)) element = top;
        ADDREM(element, kDefaultDrawColour, 0, 0, REMELE);
    }
    if (current_module_code() == kModuleS) REPALL();
}

// Only evaluates: the results wait until a later step calls add_selection. The first phrase of a
// command replaces the old results and the following ones join them, so two phrases run with
// append false and then true.
void select_for_adding(AddCommandState& state) {
    const std::vector<int32_t> selection = compiled_selection();
    if (selection.empty()) return;
    bool failed = false;
    if (plain_all(selection, failed)) {
        // Nothing of an earlier phrase is added either.
        ERROR(kSelectionModule, kAllNotAdded, true);
        return LABORT();
    }
    if (failed) return;
    int32_t status = 0;
    EVAATT(selection, state.append, status);
    if (status != 0) return MOLMES(status);
    // Set only after a successful evaluation, so a phrase that fails first does not make the next
    // one append to the results of an earlier command.
    state.append = true;
}

void add_selection(int32_t colour, int32_t translucency, bool edges) {
    const DB_StackGuard keep;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        ElementRef element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        drawlist_add_walk(element, colour, translucency, edges);
    }
    db_clear_error();
}

void add_identified(int32_t colour) {
    ElementRef element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) return MOLMES(status);
    ADDSIT(element, type, colour, 0, false);
}

}  // namespace

// The function's static object is the single state, which is how the colour outlives a command.
AddCommandState& add_command_state() {
    static AddCommandState state;
    return state;
}

void ADDSIT(std::span<const int32_t, 2> element, int32_t type, int32_t colour, int32_t translucency, bool edges) {
    const Trace trace("add/ADDSIT");
    if (type != drawlist_names::kSpecificationComponentType) {
        // The reference has to be in the message before ERROR issues it.
        mr_routine_message()->Refno(1, element.data());
        return ERROR(kCommandModule, kWrongAddedType, true);
    }
    drawlist_add_walk(element, colour, translucency, edges);
}

// Each call performs one step. Steps 15, 16, 17 and 19 only gather results, colour and
// translucency in the state; steps 18, 20 and 21 then add with them.
void ADREM(int32_t& step) {
    const Trace trace("add/ADREM");
    AddCommandState& state = add_command_state();
    switch (step) {
        case 5: remove_selection(); break;
        case 7: add_identified(UQCOLN()); break;
        case 8: add_identified(kDefaultDrawColour); break;
        case 15: select_for_adding(state); break;
        case 16: state.colour = kDefaultDrawColour; break;
        case 17: state.colour = UQCOLN(); break;
        // Passes 0 rather than state.translucency, which may still hold the value of an earlier
        // command.
        case 18: add_selection(state.colour, 0, false); break;
        case 19: {
            const int32_t translucency = TKVALI();
            // 0 to 99 is accepted. 100 gives the error and returns before the state is touched, so
            // the earlier translucency stands.
            if (translucency < 0 || translucency > kHighestTranslucency) {
                ERROR(kCommandModule, kTranslucencyOutside, true);
                return LABORT();
            }
            state.translucency = translucency;
            break;
        }
        // Only the lowest bit of TKONOF counts: 1 gives edges, 2 does not.
        case 20: add_selection(state.colour, state.translucency, (TKONOF() & 1) != 0); break;
        case 21: add_selection(state.colour, state.translucency, false); break;
        // Listed so that they do not reach the default, which would clear append and make the next
        // phrase discard the results gathered so far.
        case 2: case 3: case 4: case 6: case 9: case 10: case 11: case 12: case 13: case 14: break;
        default: state.append = false; break;
    }
}

}  // namespace krv
