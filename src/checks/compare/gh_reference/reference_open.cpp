// Opening the reference graph: the comparable members of the object folder
// indexed, the named ones listed, and the database description as the
// graph's own attributes.
#include <array>
#include <string>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_state.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace reference_graph;
using reference_status::kDatabase;

namespace {

constexpr int32_t kObjectCacheSize = 50;
constexpr int32_t kInitialIndexSize = 1000;

// The key is the name stored in the graph's info set and the attribute is the code GHRCAT reads:
// RCREATOR is filled from RDCREA.
struct DescriptionText {
    std::string_view key;
    int32_t attribute;
};
// Name codes hold six letters, so three keys differ from their attributes.
constexpr std::array<DescriptionText, 8> kDescription{{{"RDNAME", name_code("RDNAME")},
                                                       {"RPNAME", name_code("RPNAME")},
                                                       {"RDNOTE", name_code("RDNOTE")},
                                                       {"RTNOTE", name_code("RTNOTE")},
                                                       {"RDVER", name_code("RDVER")},
                                                       {"RSYS", name_code("RDSYS")},
                                                       {"RDATE", name_code("RDDATE")},
                                                       {"RCREATOR", name_code("RDCREA")}}};

int32_t reference_driver() {
    DriverState& state = driver_state();
    // The driver is registered on first use and its handle kept in the shared driver state; it is
    // made again only when the handle no longer passes the check.
    if (!GHOVCK(state.driver)) {
        // The order of the slots matters. Most of these routines have the same signature, so two
        // swapped entries would still compile.
        state.driver = GHMKOV({GHRFRE, GHRFLB, GHRINF, GHRNTH, GHRSTM, GHRGTM, GHRCAM, GHROBJ});
    }
    return state.driver;
}

// The world member of the kind made current; false on a database error.
bool world_member(int32_t kind) {
    // The search starts from the world each time, so callers need no particular position
    // beforehand. A missing member also gives false, which both callers report as a database error
    // and not as an empty graph.
    int32_t status = 0;
    CMWRLD(status);
    if (status != 0) return false;
    DFINDI(kDbDirectionFromStart, kTypeAttribute, kind, kind);
    return take_kernel_error() == 0;
}

// Indexes one member of the object folder, the member current.
void index_member(int32_t state, int32_t& comparable, int32_t& labelled, int32_t& status) {
    const ReferenceId member = current_reference();
    if (is_null(member)) {
        status = kDatabase;
        return;
    }
    bool counts = false;
    GHRSIG(member, counts, status);
    // An excluded member is skipped with status 0. A nonzero status, such as 205 for a member that
    // is neither item nor link, ends the whole open.
    if (status != 0 || !counts) return;
    const std::array<int32_t, 1> marks{0};
    DXADD(HGETI1(state, word::kIndex), member, marks, status);
    if (status != 0) return;
    ++comparable;
    // Only items carry labels: a named link is indexed, not listed.
    if (current_element_type() != reference_kind::kItem) return;
    // Any name counts, however long: only whether there is one matters.
    std::array<char, 1> field{};
    int32_t length = 0;
    if (!CMDNAM(field, length)) {
        // Without a kernel error the item merely has no name: it stays in the index and is left
        // out of the labelled list.
        if (take_kernel_error() != 0) status = kDatabase;
        return;
    }
    const int32_t list = HGETI1(state, word::kLabelled);
    // Each member is appended as two words: the first fills words 1 and 2, the next 3 and 4.
    // Labelled item n therefore starts at word 2n - 1.
    HADDIA(list, HQLNIR(list) + 1, member, 2);
    ++labelled;
}

void index_object_folder(int32_t state, int32_t& status) {
    if (!world_member(reference_kind::kObjectFolder)) {
        status = kDatabase;
        return;
    }
    // Both counts stay local until the walk and the sort have succeeded, so the state record never
    // receives partial figures.
    int32_t comparable = 0;
    int32_t labelled = 0;
    DFIND(kDbDirectionFromStart, 1);
    while (true) {
        // Tests the latest DFIND, whether the one before the loop or the one at its end. An empty
        // folder gives kNoMoreMembers straight away and goes on to the sort with both counts 0.
        if (const int32_t code = take_kernel_error(); code != 0) {
            if (code != kNoMoreMembers) status = kDatabase;
            break;
        }
        index_member(state, comparable, labelled, status);
        if (status != 0) return;
        // Indexing leaves the member current; the walk has to climb back to the folder before the
        // next forward step can find its neighbour.
        DRETUR();
        if (take_kernel_error() != 0) {
            status = kDatabase;
            return;
        }
        DFIND(kDbDirectionForward, 1);
    }
    if (status != 0) return;
    // Sorted once, after the last DXADD. Only a positive status counts as failure; a negative one
    // is turned into 0 below.
    DXSORT(HGETI1(state, word::kIndex), status);
    // Already sorted (an empty index) is no failure.
    if (status < 0) status = 0;
    if (status != 0) return;
    HPUTI1(state, word::kComparable, comparable);
    HPUTI1(state, word::kLabels, labelled);
}

void read_description(int32_t list, int32_t& status) {
    if (!world_member(reference_kind::kDescription)) {
        status = kDatabase;
        return;
    }
    for (const DescriptionText& text : kDescription) {
        // Reads from the description element that world_member has just made current. The check
        // after each call is needed because the next GHRCAT would reset status.
        GHRCAT(list, kGraphInfoSet, text.key, text.attribute, status);
        if (status != 0) return;
    }
}

int32_t new_graph(int32_t& state) {
    return new_driver_graph(reference_driver(), kReferenceStateMarker, kReferenceStateType, word::kWords, graph_kind::kReference,
                            kObjectCacheSize, state);
}

}  // namespace

bool GHRFCK(int32_t handle) {
    // The order of the tests matters: the handle must exist and be long enough before its marker
    // word is read.
    return handle != 0 && HQEXST(handle) && HQTYPE(handle) == kReferenceStateType && HQLNIR(handle) >= word::kWords &&
           HGETI1(handle, word::kMarker) == kReferenceStateMarker;
}

void GHPIDO(int32_t database, int32_t& graph, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHPIDO");
    graph = 0;
    // Chains belong to one open, so they are cleared before anything else. Even an open that then
    // fails, for instance on an empty database, has already dropped the chains of the previous
    // graph.
    GHRMIN(status);
    if (status != 0) return;
    if (MGEMTY(database)) {
        status = reference_status::kEmptyDatabase;
        return;
    }
    int32_t state = 0;
    graph = new_graph(state);
    if (graph == 0) {
        status = graph_status::kMemory;
        return;
    }
    int32_t index = 0;
    // The 2 and 1 match what index_member passes to DXADD: a two-word reference as the key and one
    // mark word. They have to change together.
    DXCREA(kInitialIndexSize, 2, 1, index, status);
    // Both handles go into the state record before success is judged, so the record already holds
    // whatever was made when GHFREE runs on the failure path.
    HPUTI1(state, word::kIndex, index);
    int32_t labelled = 0;
    if (status == 0) HCRTEL(CMSPAR(), 0, 0, labelled);
    HPUTI1(state, word::kLabelled, labelled);
    HPUTI1(state, word::kDatabase, database);
    // Any failure to create the index, or a missing list, is reported as lack of memory.
    status = status != 0 || labelled == 0 ? graph_status::kMemory : 0;
    if (status == 0) {
        // The guard is taken before the switch to the other database, and its block ends before
        // the clean-up below.
        const KeptStack kept;
        DSWIT(database);
        if (take_kernel_error() != 0) status = kDatabase;
        if (status == 0) index_object_folder(state, status);
        if (status == 0) read_description(HGETI1(graph, 4), status);
        take_kernel_error();
    }
    if (status == 0) return;
    // The release has its own status, so the caller receives the reason for the failed open
    // together with graph 0.
    int32_t ignored = 0;
    GHFREE(graph, ignored);
    graph = 0;
}

}  // namespace krv
