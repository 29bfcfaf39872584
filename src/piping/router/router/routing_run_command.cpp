// ROUTE and QUERY ORDER: the elements a selection finds handed to a routing
// run, routed or only put in order, and the order or a branch's work points
// read back into a macro-language array.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "piping/autorouter/routing_entry.h"
#include "piping/router/router/router_command_values.h"
#include "piping/router/router/router_commands.h"
#include "piping/router/router/specification_choice.h"
#include "platform/pelvane/pelvane.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Turns the elements found by selections into a routing run and reads a run back as texts in a
// macro array. ROUTS works in steps: a new command clears the append flag, selections gather
// elements, and a last step routes them or only puts them in order. The run is kept behind the rr_
// calls. Routing deletes it at the end, while ordering leaves it in place so that QORDER can list
// its branches afterwards. QORDER can also build a run from one identified branch.
constexpr int32_t kRoutedBranchType = name_code("BRAN");
constexpr int32_t kRoutedPipeType = name_code("PIPE");
constexpr int32_t kOwnReference = name_code("REF");
constexpr int32_t kOwnerReference = name_code("OWNER");
constexpr int32_t kForwardPositionWord = name_code("LAST");
constexpr int32_t kEverythingRefused = 556;
constexpr int32_t kNothingToRoute = 563;
constexpr int32_t kRoutedBranchModule = 62;
constexpr int32_t kRoutedBranch = 406;
constexpr int32_t kRoutingModule = 16;
constexpr int32_t kRouting = 115;
constexpr std::size_t kWorkPointName = 256;

void add_selection() {
    const std::vector<int32_t> selection = command_selection();
    if (selection.empty()) return;
    int32_t status = 0;
    // Checked before the evaluation, so a refused selection leaves the found elements and the
    // append flag as they were.
    const bool plain_all = LEVALL(selection, status);
    if (status != 0) return abandon_with(status);
    // Routing every element of the model at once is refused.
    if (plain_all) return abandon_with(kEverythingRefused);
    EVAATT(selection, router_selection_append(), status);
    if (status != 0) return abandon_with(status);
    // Set only after a success: if the first selection fails, the next one still starts a new set
    // instead of adding to an earlier command's elements.
    router_selection_append() = true;
}

// The found branches and pipes into the run; reports each branch when it
// says so. True when anything was added.
bool add_found(bool report) {
    // Elements of other types are passed over without a message; the caller learns only whether at
    // least one branch or pipe was added.
    bool added = false;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        std::array<int32_t, 2> element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        if (type == kRoutedBranchType) {
            if (report) {
                MRSREF(1, element);
                ROUMES(kRoutedBranchModule, kRoutedBranch);
                ROUMES(kRoutingModule, kRouting);
            }
            rr_addBranch(element);
            added = true;
        } else if (type == kRoutedPipeType) {
            rr_addPipe(element);
            added = true;
        }
    }
    return added;
}

void route_found() {
    rr_createToBeRouted();
    ROMSLI();
    // Both references are read before the run, because an element that routing has removed could
    // no longer give its owner.
    std::array<int32_t, 2> own{};
    std::array<int32_t, 2> owner{};
    DGETF(kOwnReference, own);
    DGETF(kOwnerReference, owner);
    db_clear_error();
    // The tracking value is put back after the run. There is no return in between, so a new early
    // exit would have to restore it and the walking direction as well.
    const int32_t tracking = IDTRAC();
    IDSTTR(0);
    // The router walks its branches forwards.
    const bool was_backward = IDPOSJ(true) != kForwardPositionWord;
    if (was_backward) FORWAR();
    STOCHK();
    const bool added = add_found(true);
    rr_routeBranches();
    STACHK();
    // The run is dropped before the position is restored, so no order remains to be listed after
    // routing.
    rr_deleteToBeRouted();
    DGOTO(own);
    if (db_last_error() != 0) {
        // Routing took the element away: its owner stands in for it.
        db_clear_error();
        DGOTO(owner);
        db_clear_error();
    }
    NEWCE();
    UPDATD();
    pelvane::GLUPDA(0);
    // An empty run still goes through all the steps above; the message is the only sign that
    // nothing was routed.
    if (!added) MOLMES(kNothingToRoute);
    IDSTTR(tracking);
    if (was_backward) BACKWA();
}

void order_found() {
    rr_createToBeRouted();
    bool added = false;
    {
        // The guard keeps the current position while the run is filled and ordered, so no
        // references need saving here as they do in route_found.
        const DB_StackGuard kept;
        added = add_found(false);
        rr_prioritiseBranches();
    }
    if (!added) MOLMES(kNothingToRoute);
}

// The identified element as a run of its own; false, said and abandoned,
// when it is not a branch.
bool run_of_identified_branch() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    if (!catalogue_identification::identified_element(element, type)) {
        LABORT();
        return false;
    }
    if (type != kRoutedBranchType) {
        abandon_with(kNothingToRoute);
        return false;
    }
    // Created only once the type is accepted, so a refused identification does not disturb a run
    // made earlier.
    rr_createToBeRouted();
    rr_addBranch(element);
    return true;
}

void list_order() {
    std::vector<int32_t> descriptor;
    if (!prepared_array(descriptor)) return;
    for (;;) {
        std::array<int32_t, 2> branch{};
        int32_t status = 0;
        // No index is passed: the run keeps its own place, and a status other than 0 ends the
        // list.
        rr_getNextBranch(branch, status);
        if (status != 0) return;
        // A reference of the words 12 and 345 is stored as "=12/345".
        if (!store_text(descriptor, "=" + std::to_string(branch[0]) + "/" + std::to_string(branch[1]))) return;
    }
}

void list_work_points() {
    // The branch is settled before the array is prepared, so a refused one leaves the variable
    // untouched.
    if (!run_of_identified_branch()) return;
    std::vector<int32_t> descriptor;
    if (!prepared_array(descriptor)) return;
    for (int32_t index = 1;; ++index) {
        std::array<char, kWorkPointName> name{};
        int32_t length = 0;
        int32_t status = 0;
        rr_getWorkPointName(index, name, static_cast<int32_t>(name.size()), length, status);
        if (status != 0) return;
        // The reported length is held to the buffer's 256 characters, and the text is cut by that
        // length, not by a terminating zero.
        const auto kept = static_cast<std::size_t>(std::clamp(length, 0, static_cast<int32_t>(name.size())));
        if (!store_text(descriptor, std::string(name.data(), kept))) return;
    }
}

}  // namespace

bool& router_selection_append() {
    // Keeps its value from one command to the next, which is why step 1 of ROUTS has to clear it.
    static bool append = false;
    return append;
}

void ROUTS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("router/ROUTS");
    switch (step) {
        case 2: return add_selection();
        case 3: return route_found();
        case 4: return order_found();
        default:
            router_selection_append() = false;
            return;
    }
}

void QORDER(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("router/QORDER");
    switch (step) {
        case 2:
            // Writes no array itself; the branches gathered here stay in the run for the listing
            // step.
            if (run_of_identified_branch()) rr_addConnectedBranches();
            return;
        case 3: return list_work_points();
        default: return list_order();
    }
}

}  // namespace krv
