// A graph's counts and labels and its objects' marks, through the driver.
#include <algorithm>
#include <string>

#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using namespace graph_status;

// The numbers select the driver's routines and must agree with its slot table. Each slot also has
// its own record layout, so a number cannot be changed without the record built for it.
constexpr int32_t kFindLabelSlot = 2;
constexpr int32_t kCountsSlot = 3;
constexpr int32_t kNthLabelSlot = 4;
constexpr int32_t kSetMarkSlot = 5;
constexpr int32_t kGetMarkSlot = 6;
constexpr int32_t kClearMarkSlot = 7;

// Slot 3's record: items, connectors, links, labels and the status.
std::array<int32_t, 7> counts_of(int32_t graph) {
    // The driver answers in the same array it is called with: words 0 and 1 are input, the rest
    // start as 0 and are read back by GHNOBJ and GHNLAB.
    std::array<int32_t, 7> record{graph, HGETI1(graph, 6), 0, 0, 0, 0, 0};
    call_driver_slot(graph, kCountsSlot, record);
    return record;
}

// A mark slot's record for the object: graph, private word, mark, value,
// status and the object's identifier.
std::array<int32_t, 7> mark_record(int32_t object, int32_t mark, int32_t value) {
    // An object record names its graph in word 2, which is why the mark routines need no graph
    // argument.
    const int32_t graph = HGETI1(object, 2);
    const GraphId id = object_id(object);
    return {graph, HGETI1(graph, 6), mark, value, 0, id[0], id[1]};
}

// Whether a mark routine may go on with the object and mark.
bool markable(int32_t object, int32_t mark, int32_t& status) {
    // The object is tested first, so when both arguments are wrong the status is kNotAnObject.
    status = !GHOBCK(object) ? kNotAnObject : !GHMKCK(mark) ? kBadMark : 0;
    return status == 0;
}

}  // namespace

void GHNOBJ(int32_t graph, int32_t& items, int32_t& connectors, int32_t& links, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHNOBJ");
    if (!GHGRCK(graph)) {
        status = kNotAGraph;
        return;
    }
    const std::array<int32_t, 7> record = counts_of(graph);
    // The first two words are the graph and its private word, so the counts begin at index 2. They
    // are copied out whatever the status in word 6 says.
    items = record[2];
    connectors = record[3];
    links = record[4];
    status = record[6];
}

void GHNLAB(int32_t graph, int32_t& count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHNLAB");
    if (!GHGRCK(graph)) {
        status = kNotAGraph;
        return;
    }
    const std::array<int32_t, 7> record = counts_of(graph);
    count = record[5];
    status = record[6];
}

void GHNTHL(int32_t graph, int32_t n, std::span<char> label, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHNTHL");
    object = 0;
    if (!GHGRCK(graph)) {
        status = kNotAGraph;
        return;
    }
    std::array<int32_t, 5> record{graph, HGETI1(graph, 6), n, 0, 0};
    // The length goes in as the full size of the caller's buffer. It is a local variable, so its
    // value after the call is not handed back.
    auto length = static_cast<int32_t>(label.size());
    call_driver_label_slot(graph, kNthLabelSlot, label, length, record);
    status = record[4];
    // Word 3 is taken as an object only with status 0; otherwise the caller gets 0 and has nothing
    // to free.
    object = status == 0 ? record[3] : 0;
}

void GHFLAB(int32_t graph, std::string_view label, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHFLAB");
    object = 0;
    if (!GHGRCK(graph)) {
        status = kNotAGraph;
        return;
    }
    // The label is copied into a string of its own, because the caller's view is read-only.
    // Trailing blanks are cut first, so "AB  " is looked up as "AB" with length 2.
    std::string text(trim_right(label));
    auto length = static_cast<int32_t>(text.size());
    std::array<int32_t, 4> record{graph, HGETI1(graph, 6), 0, 0};
    call_driver_label_slot(graph, kFindLabelSlot, text, length, record);
    // This record has no word for n, so the object and status sit one place earlier than in
    // GHNTHL.
    status = record[3];
    object = status == 0 ? record[2] : 0;
}

void GHCALM(int32_t graph, int32_t mark, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHCALM");
    if (!GHGRCK(graph)) {
        status = kNotAGraph;
        return;
    }
    if (!GHMKCK(mark)) {
        status = kBadMark;
        return;
    }
    std::array<int32_t, 4> record{graph, HGETI1(graph, 6), mark, 0};
    call_driver_slot(graph, kClearMarkSlot, record);
    status = record[3];
}

// On any failure value keeps what the caller put there, so callers should set it before the call,
// as GHOUGR does with false.
void GHGETM(int32_t object, int32_t mark, bool& value, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHGETM");
    if (!markable(object, mark, status)) return;
    std::array<int32_t, 7> record = mark_record(object, mark, 0);
    call_driver_slot(record[0], kGetMarkSlot, record);
    status = record[4];
    // Only 1 counts as set, matching the 1 or 0 that GHSETM sends.
    if (status == 0) value = record[3] == 1;
}

void GHSETM(int32_t object, int32_t mark, bool value, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHSETM");
    if (!markable(object, mark, status)) return;
    std::array<int32_t, 7> record = mark_record(object, mark, value ? 1 : 0);
    // The graph is taken from word 0 of the record, where mark_record put it, to select the
    // driver.
    call_driver_slot(record[0], kSetMarkSlot, record);
    status = record[4];
}

}  // namespace krv
