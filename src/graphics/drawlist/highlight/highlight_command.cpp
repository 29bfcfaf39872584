// The action of HIGHLIGHT and UNHIGHLIGHT of selections.
#include <array>
#include <vector>

#include "checks/clash/clash_display.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/add/compiled_selection.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/highlight/highlight_commands.h"
#include "graphics/drawlist/highlight/highlight_messages.h"
#include "module/sp/token_accessors.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace highlight_messages;

constexpr int32_t kHighestTranslucency = 99;

// Adds one selection to the command's list. An empty selection or a failed evaluation aborts the
// command, and a plain ALL is refused with an error, whereas unhighlight accepts it.
void collect(HighlightState& state) {
    const std::vector<int32_t> selection = compiled_selection();
    if (selection.empty()) return LABORT();
    bool failed = false;
    if (plain_all(selection, failed)) return ERROR(kSelectionModule, kAllNotHighlighted, true);
    if (failed) return;
    int32_t status = 0;
    // The flag is false for the first selection after step 6 and true for later ones, so EVAATT
    // can tell a new list from a continued one.
    EVAATT(selection, state.collected, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    state.collected = true;
}

// Calls the routine with each collected element and its type, the current
// element kept.
template <typename Routine>
void for_each_collected(const HighlightState& state, Routine routine) {
    // The EVA list is also filled by unhighlight, so without this test a command that collected
    // nothing would act on elements left there earlier.
    if (!state.collected) return;
    const DB_StackGuard keep;
    // Entries are numbered from 1, so the count itself is a valid index.
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        ElementRef element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        routine(element, type);
    }
    db_clear_error();
}

void highlight_collected(const HighlightState& state) {
    // A negative colour word is an explicit colour index to the clash display.
    for_each_collected(state, [&state](const ElementRef& element, int32_t type) {
        CHLHIL(element, type == kImpliedTubeType, -state.colour);
    });
}

void make_translucent(const HighlightState& state) {
    const int32_t translucency = TKVALI();
    // 0 and 99 are accepted, -1 and 100 refused. The test comes before the loop, so a refused
    // value changes no element.
    if (translucency < 0 || translucency > kHighestTranslucency) return refuse_command(kCommandModule, kTranslucencyOutside);
    for_each_collected(state, [translucency](const ElementRef& element, int32_t /*type*/) {
        SEGTRN(element, translucency);
    });
}

// Errors are printed and end only this step: the rest of the command goes on.
void unhighlight() {
    const std::vector<int32_t> selection = compiled_selection();
    if (selection.empty()) return;
    bool failed = false;
    // A plain ALL needs no list: CHLLOL handles it in one call, the same one that step 3 makes.
    if (plain_all(selection, failed)) return CHLLOL();
    if (failed) return;
    int32_t status = 0;
    EVAATT(selection, false, status);
    if (status != 0) return MOLMES(status);
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        ElementRef element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        // CHLITM has no tube argument, unlike CHLHIL, so an implied tube is marked by negating the
        // first word: (120, 7) becomes (-120, 7).
        if (type == kImpliedTubeType) element[0] = -element[0];
        CHLITM(element);
    }
}

}  // namespace

// Lives between calls of HIGH, because the selections, the colour and the final action arrive as
// separate steps.
HighlightState& highlight_state() {
    static HighlightState state;
    return state;
}

// Step 6 resets the state and has to come before the selections. Step 4 has to set the colour
// before step 7 uses it. Any step without a case of its own collects a selection, which is why
// step 5 is listed although it does nothing.
void HIGH(int32_t& step) {
    const Trace trace("highlight/HIGH");
    HighlightState& state = highlight_state();
    switch (step) {
        case 2: unhighlight(); break;
        case 3: CHLLOL(); break;
        case 4: state.colour = UQCOLN(); break;
        case 5: break;
        case 6:
            state.collected = false;
            state.colour = kDefaultHighlightColour;
            break;
        case 7: highlight_collected(state); break;
        case 8: make_translucent(state); break;
        default: collect(state); break;
    }
}

}  // namespace krv
