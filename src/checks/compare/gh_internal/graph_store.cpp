// The graph store's records: the root, driver records, graphs and object
// records, with their checks.
#include "checks/compare/gh_internal/graph_store.h"

#include <algorithm>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/cmlib/routine_cells.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace graph_status;

struct GraphStoreRecord {
    int32_t area = 0;
    int32_t root = 0;
};

GraphStoreRecord& graph_store() {
    static GraphStoreRecord record;
    return record;
}

// One marker word and two words for each of the eight slots: 1 + 2 * 8 = 17.
constexpr int32_t kDriverWords = 17;
constexpr int32_t kGraphWords = 6;
// The fixed part of an object record; two words per connection, kind code and index, follow it.
constexpr int32_t kObjectWords = 8;

// The order matters: existence is asked before type and length, and word 1 is read only once the
// record is known to be long enough.
bool is_record(int32_t handle, int32_t type, int32_t marker, int32_t words) {
    return handle != 0 && HQEXST(handle) && HQTYPE(handle) == type && HQLNIR(handle) >= words &&
           HGETI1(handle, 1) == marker;
}

std::span<const int32_t, 2> driver_cell(int32_t graph, int32_t slot) {
    // Word 5 of the graph is its driver. The marker takes offset 0, so slot 1 starts at offset 1
    // and slot 8 at offset 15.
    const std::span<int32_t> words = HQIXIR(HGETI1(graph, 5));
    return std::span<const int32_t, 2>(words.subspan(static_cast<std::size_t>(2 * slot - 1), 2));
}

}  // namespace

void GHINIT(int32_t area) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHINIT");
    GraphStoreRecord& store = graph_store();
    // A second call changes nothing while the root exists; if the root has been deleted, a new one
    // is made.
    if (store.root != 0 && HQEXST(store.root)) return;
    store.area = area;
    store.root = 0;
    // Without an area the root stays 0, and GHMKOV and GHNEWG then return 0.
    if (area <= 0) return;
    HCRTEL(area, 0, 0, store.root);
}

int32_t GHMKOV(const GraphDriverRoutines& routines) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHMKOV");
    if (graph_store().area <= 0) return 0;
    int32_t driver = 0;
    HCRTEL(graph_store().area, kDriverWords, 0, driver);
    if (driver == 0) return 0;
    HTYPEL(driver, kGraphDriverType);
    const std::span<int32_t> words = HQIXIR(driver);
    words[0] = kGraphDriverMarker;
    // The same cell arithmetic as in driver_cell; the two must change together, or calls would go
    // through the wrong cells.
    const auto cell = [&](int32_t slot) { return std::span<int32_t, 2>(words.subspan(static_cast<std::size_t>(2 * slot - 1), 2)); };
    put_routine_cell(cell(1), routines.free_graph);
    put_routine_cell(cell(2), routines.find_label);
    put_routine_cell(cell(3), routines.counts);
    put_routine_cell(cell(4), routines.nth_label);
    put_routine_cell(cell(5), routines.set_mark);
    put_routine_cell(cell(6), routines.get_mark);
    put_routine_cell(cell(7), routines.clear_mark);
    put_routine_cell(cell(8), routines.get_object);
    return driver;
}

bool GHOVCK(int32_t handle) { return is_record(handle, kGraphDriverType, kGraphDriverMarker, kDriverWords); }

bool GHGRCK(int32_t handle) {
    // A graph is only good while its driver record is, since every slot call goes through it.
    return is_record(handle, kGraphType, kGraphMarker, kGraphWords) && GHOVCK(HGETI1(handle, 5));
}

bool GHOBCK(int32_t handle) {
    // Checks the whole chain from object to graph to driver, then that the stored connection count
    // fits the record: 3 connections need 14 words.
    return is_record(handle, kGraphObjectType, kGraphObjectMarker, kObjectWords) && GHGRCK(HGETI1(handle, 2)) &&
           HQLNIR(handle) >= kObjectWords + 2 * HGETI1(handle, 6);
}

int32_t GHWOZ(int32_t handle) {
    // Weaker than GHOBCK: it looks at the record alone and not at the graph it belongs to.
    if (is_record(handle, kGraphObjectType, kGraphObjectMarker, kObjectWords)) return handle_kind::kObject;
    if (is_record(handle, kGraphType, kGraphMarker, kGraphWords)) return handle_kind::kGraph;
    return handle_kind::kNeither;
}

// Marks are bits of one 32-bit word, so this range must agree with kGraphMarks.
bool GHMKCK(int32_t mark) { return mark >= 0 && mark <= 31; }

bool GHEQID(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) { return a[0] == b[0] && a[1] == b[1]; }

void GHCPID(std::span<int32_t> destination, std::span<const int32_t> source, int32_t n) {
    // n counts identifiers of two words each; a negative n copies nothing.
    std::copy_n(source.begin(), 2 * std::max(n, 0), destination.begin());
}

int32_t graph_store_area() { return graph_store().area; }

GraphId object_id(int32_t object) { return {HGETI1(object, 7), HGETI1(object, 8)}; }

int32_t GHNEWG(int32_t driver, int32_t private_word, int32_t kind, int32_t list, int32_t cache_size) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHNEWG");
    GraphStoreRecord& store = graph_store();
    // List 0 is allowed and means no list; any other value must be a valid list.
    if (!GHOVCK(driver) || (list != 0 && !ALCHK(list)) || store.root == 0) return 0;
    int32_t graph = 0;
    HCRTEL(store.area, kGraphWords, 0, graph);
    if (graph == 0) return 0;
    HTYPEL(graph, kGraphType);
    int32_t cache = 0;
    if (cache_size > 0) {
        int32_t status = 0;
        // The cache gets the graph's handle for its fill routine, so the graph record has to exist
        // first. GHCACC reads word 6 of the graph, which is written below, before any object can
        // be fetched through the cache.
        CACREA(cache_size, 2, 1, GHCACC, graph, GHCDST, cache, status);
        if (status != 0) {
            HDLTEL(graph);
            return 0;
        }
    }
    const std::array<int32_t, kGraphWords> words{kGraphMarker, kind, cache, list, driver, private_word};
    HPUTIA(graph, 1, words, kGraphWords);
    // Linked under the root only when complete, so the failure paths above need no unlinking.
    HINSEL(graph, store.root, store_tree::kFirstMember);
    return graph;
}

int32_t GHMKOB(int32_t graph, std::span<const int32_t, 2> id, int32_t kind, int32_t foreseen) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHMKOB");
    if (!GHGRCK(graph)) return 0;
    int32_t object = 0;
    // The foreseen count only reserves room. The connection count starts at 0, and GHADCN
    // lengthens the record if more are added.
    HCRTEL(graph_store().area, kObjectWords + 2 * std::max(foreseen, 0), 0, object);
    if (object == 0) return 0;
    HTYPEL(object, kGraphObjectType);
    // Words in order: marker, graph, kind, list, borrowed flag, connection count, identifier. With
    // no list yet, the flag starts as borrowed, so nothing is freed for it.
    const std::array<int32_t, kObjectWords> words{kGraphObjectMarker, graph, kind, 0, 1, 0, id[0], id[1]};
    HPUTIA(object, 1, words, kObjectWords);
    // Hanging the record under its graph is what lets GHUPDT find it.
    HINSEL(object, graph, store_tree::kFirstMember);
    return object;
}

void GHADCN(int32_t object, std::span<const int32_t> ids, int32_t n, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHADCN");
    if (!GHOBCK(object)) {
        status = kNotAnObject;
        return;
    }
    status = 0;
    if (n <= 0) return;
    const int32_t c = HGETI1(object, 6);
    // With 2 connections held and 1 to add, 8 + 2 * 3 = 14 words are needed.
    const int32_t needed = kObjectWords + 2 * (c + n);
    if (HQLNIR(object) < needed) HLENIR(object, needed);
    // The length is read again because it shows whether the lengthening worked. On failure the old
    // connections and their count are untouched.
    if (HQLNIR(object) < needed) {
        status = kMemory;
        return;
    }
    // Writes from the first free word: with 2 connections held that is word 13. The count is
    // raised only after the identifiers are in place.
    HPUTIA(object, kObjectWords + 2 * c + 1, ids, 2 * n);
    HPUTI1(object, 6, c + n);
}

namespace {

void free_owned_list(int32_t object) {
    const int32_t list = HGETI1(object, 4);
    // Only a list with flag 0 belongs to the object; a borrowed one is left to its owner.
    if (list != 0 && HGETI1(object, 5) == 0) {
        int32_t ignored = 0;
        ALFREE(list, ignored);
    }
}

}  // namespace

void GHADAL(int32_t object, int32_t list, bool borrowed, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHADAL");
    if (!GHOBCK(object)) {
        status = kNotAnObject;
        return;
    }
    // Attaching the list the object already has must not free it; only a different list replaces
    // and releases the old one.
    if (HGETI1(object, 4) != list) free_owned_list(object);
    HPUTI1(object, 4, list);
    HPUTI1(object, 5, borrowed ? 1 : 0);
    status = 0;
}

void GHZAPO(int32_t object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHZAPO");
    if (!GHOBCK(object)) {
        status = kNotAnObject;
        return;
    }
    free_owned_list(object);
    // The list word is cleared right after the release, so a later call cannot free the same list
    // again. The identifier, graph and kind stay, which is why the record can be refilled in
    // place.
    HPUTI1(object, 4, 0);
    HPUTI1(object, 5, 1);
    HPUTI1(object, 6, 0);
    status = 0;
}

void call_driver_slot(int32_t graph, int32_t slot, std::span<int32_t> record) {
    int32_t zero = 0;
    int32_t zero_too = 0;
    // Slots without a label still take three arguments; the first and last are placeholders, and
    // results come back through the record.
    CALLPD(routine_in_cell<DriverSlotRoutine>(driver_cell(graph, slot)), zero, record, zero_too);
}

void call_driver_label_slot(int32_t graph, int32_t slot, std::span<char> label, int32_t& length,
                            std::span<int32_t> record) {
    CALLBK<DriverLabelRoutine>(driver_cell(graph, slot), label, length, record);
}

void GHSHID(std::span<const int32_t, 2> id) {
    OCMESI("$S/", id[0]);
    OCMESI("$S", id[1]);
}

}  // namespace krv
