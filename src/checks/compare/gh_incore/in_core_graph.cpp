// Making, filling and copying in-core graphs.
#include "checks/compare/gh_incore/in_core_graph.h"

#include <array>
#include <vector>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_store.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace in_core_store {

// Keeps each in-core graph as a graph element whose word 6 names a store, and the store holds the
// object counts and the tables of items, connectors, links, labelled items and marks. GHMEMO makes
// the empty structure, GHADOB appends objects and numbers them from 1 within their kind, and
// GHCOPY duplicates it all. Attribute lists belong to the object or graph they hang on: GHSATL
// stores a copy of the caller's list, and a replaced list is freed. A new list for an object goes
// through set_object_list, which keeps the label table in step.
int32_t store_of(int32_t graph) {
    if (!GHGRCK(graph) || HGETI1(graph, 2) != graph_kind::kInCore) return 0;
    return HGETI1(graph, 6);
}

}  // namespace in_core_store

namespace {

using namespace in_core_store;
using namespace in_core_status;
using graph_status::kInternal;
using graph_status::kMemory;

struct InCoreDriver {
    int32_t driver = 0;
};

InCoreDriver& in_core_driver() {
    static InCoreDriver record;
    return record;
}

// The store of an in-core graph with its status: 204, 206 or 4.
int32_t checked_store(int32_t graph, int32_t& status) {
    status = 0;
    // Each test makes the next one possible: word 2 is read only from a real graph, and word 6 is
    // taken as a store only if the graph is in-core.
    if (!GHGRCK(graph)) {
        status = graph_status::kNotAGraph;
    } else if (HGETI1(graph, 2) != graph_kind::kInCore) {
        status = kNotInCore;
    } else if (!GHICCK(HGETI1(graph, 6))) {
        status = kInternal;
    }
    return status == 0 ? HGETI1(graph, 6) : 0;
}

}  // namespace

bool GHICCK(int32_t handle) {
    return handle != 0 && HQEXST(handle) && HQTYPE(handle) == kInCoreStoreType && HQLNIR(handle) >= kStoreWords &&
           HGETI1(handle, 1) == kInCoreStoreMarker;
}

void GHMEMO(int32_t& graph, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHMEMO");
    graph = 0;
    status = kMemory;
    int32_t& driver = in_core_driver().driver;
    // The driver is made once and shared by the graphs made here. If that fails the handle stays 0
    // and the next call tries again.
    if (driver == 0) driver = GHMKOV({GHIFRE, GHIFLB, GHIINF, GHINTH, GHISTM, GHIGTM, GHICAM, GHIOBJ});
    if (driver == 0) return;
    int32_t store = 0;
    HCRTEL(graph_store_area(), kStoreWords, 0, store);
    if (store == 0) return;
    HTYPEL(store, kInCoreStoreType);
    HPUTI1(store, 1, kInCoreStoreMarker);
    const int32_t made = GHNEWG(driver, store, graph_kind::kInCore, 0, 0);
    if (made == 0) {
        HDLTEL(store);
        return;
    }
    for (const int32_t w : {kItemTable, kConnectorTable, kLinkTable, kLabelTable, kItemMarks, kConnectorMarks, kLinkMarks}) {
        int32_t table = 0;
        HCRTEL(graph_store_area(), 0, 0, table);
        if (table == 0) {
            // Once the graph exists, a failure is undone by freeing the graph rather than the
            // store alone. The status is still the kMemory set at the start.
            int32_t doomed = made;
            int32_t ignored = 0;
            GHFREE(doomed, ignored);
            return;
        }
        HPUTI1(store, w, table);
    }
    graph = made;
    status = 0;
}

void GHADOB(int32_t graph, int32_t kind, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHADOB");
    object = 0;
    const int32_t store = checked_store(graph, status);
    if (store == 0) return;
    int32_t count_word = 0;
    int32_t marks = 0;
    if (kind == object_kind::kItem) {
        int32_t item = 0;
        HCRTEL(graph_store_area(), 2, 0, item);
        if (item == 0) {
            status = kMemory;
            return;
        }
        HADDI1(HGETI1(store, kItemTable), 0, item);
        count_word = kItems;
        marks = kItemMarks;
    } else if (kind == object_kind::kConnector) {
        // The words are the list, the item, and the kind and index of the far end: 0 for no list
        // and no kind, -1 for not joined.
        const std::array<int32_t, kConnectorEntry> entry{0, -1, 0, -1};
        HADDIA(HGETI1(store, kConnectorTable), 0, entry, kConnectorEntry);
        count_word = kConnectors;
        marks = kConnectorMarks;
    } else if (kind == object_kind::kLink) {
        const std::array<int32_t, kLinkEntry> entry{0, -1, -1};
        HADDIA(HGETI1(store, kLinkTable), 0, entry, kLinkEntry);
        count_word = kLinks;
        marks = kLinkMarks;
    } else {
        // An unknown kind leaves before any count or mark table is touched.
        status = kBadKind;
        return;
    }
    // The index equals the object's place in its table: with 4 items counted, the new handle is
    // word 5 of the item table and the item gets index 5.
    const int32_t index = HGETI1(store, count_word) + 1;
    HPUTI1(store, count_word, index);
    // The mark table grows by one word per object, so that mark word i belongs to object i.
    HADDI1(HGETI1(store, marks), 0, 0);
    const GraphId id{kind, index};
    GHOBJ(graph, store, id, object, status);
}

namespace {

// The word of the store's table that holds the list of object (kind, i).
struct ListPlace {
    int32_t table = 0;  // the element holding the list word
    int32_t word = 0;
};

// An item has an element of its own, and its list is word 1 there. Connectors and links lie one
// after another inside their table, so the word is computed: connector 1 has it at word 1,
// connector 2 at kConnectorEntry + 1. An unknown kind gives table 0, which the callers report as
// kInternal.
ListPlace list_place(int32_t store, const GraphId& id) {
    const int32_t i = id[1];
    switch (id[0]) {
        case object_kind::kItem: return {HGETI1(HGETI1(store, kItemTable), i), 1};
        case object_kind::kConnector: return {HGETI1(store, kConnectorTable), kConnectorEntry * (i - 1) + 1};
        case object_kind::kLink: return {HGETI1(store, kLinkTable), kLinkEntry * (i - 1) + 1};
        default: return {};
    }
}

// Moves item i in or out of the label table as its new list says.
void follow_label(int32_t store, int32_t i, int32_t old_list, int32_t new_list) {
    const bool had = ALLBLD(old_list);
    const bool has = ALLBLD(new_list);
    // Only a change between labelled and unlabelled matters, as the table holds item indexes and
    // not label texts. List 0 counts as unlabelled. An item enters only on becoming labelled, so
    // it is there once and the search below can stop at the first match.
    if (had == has) return;
    const int32_t table = HGETI1(store, kLabelTable);
    const int32_t count = HGETI1(store, kLabels);
    if (has) {
        HADDI1(table, 0, i);
        HPUTI1(store, kLabels, count + 1);
        return;
    }
    for (int32_t n = 1; n <= count; ++n) {
        if (HGETI1(table, n) != i) continue;
        HEXTIR(table, n, -1);
        HPUTI1(store, kLabels, count - 1);
        return;
    }
}

// Gives the in-core object the list, the store keeping it.
void set_object_list(int32_t object, int32_t list, int32_t& status) {
    const int32_t graph = HGETI1(object, 2);
    const int32_t store = checked_store(graph, status);
    if (store == 0) return;
    const GraphId id = object_id(object);
    const ListPlace place = list_place(store, id);
    if (place.table == 0) {
        status = kInternal;
        return;
    }
    const int32_t old_list = HGETI1(place.table, place.word);
    // This must come before the old list is freed, because follow_label reads its label flag.
    if (id[0] == object_kind::kItem) follow_label(store, id[1], old_list, list);
    HPUTI1(place.table, place.word, list);
    int32_t ignored = 0;
    // The new list must not be the old one, or it would be freed here while the table names it.
    // GHSATL passes a fresh copy, and GHSETA comes here only when the object had no list.
    if (old_list != 0) ALFREE(old_list, ignored);
    GHUPDT(graph, store, id, 1, status);
}

}  // namespace

void GHSATL(int32_t handle, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHSATL");
    const int32_t kind = GHWOZ(handle);
    const bool object = kind == handle_kind::kObject && GHOBCK(handle);
    const bool graph = kind == handle_kind::kGraph && GHGRCK(handle);
    if (!object && !graph) {
        status = graph_status::kNeitherObjectNorGraph;
        return;
    }
    if (object) {
        // Tested before the copy is made, so a graph without a usable store costs nothing to
        // refuse.
        checked_store(HGETI1(handle, 2), status);
        if (status != 0) return;
    }
    int32_t copy = 0;
    // The copy is made before the present list is freed, so the caller may even pass the list the
    // object or graph already has.
    ALCOPY(list, copy, status);
    if (status != 0) return;
    if (graph) {
        int32_t ignored = 0;
        if (HGETI1(handle, 4) != 0) ALFREE(HGETI1(handle, 4), ignored);
        HPUTI1(handle, 4, copy);
        return;
    }
    set_object_list(handle, copy, status);
    if (status != 0) {
        int32_t ignored = 0;
        ALFREE(copy, ignored);
    }
}

void GHSETA(int32_t handle, int32_t name, std::string_view key, std::string_view value, int32_t value_type,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHSETA");
    const int32_t kind = GHWOZ(handle);
    if (kind == handle_kind::kGraph && GHGRCK(handle)) {
        int32_t list = HGETI1(handle, 4);
        if (list == 0) {
            ALCREA(list, status);
            if (status != 0) return;
            // The graph keeps the new list from here on, even if the setting below fails.
            HPUTI1(handle, 4, list);
        }
        ALSETA(list, name, key, value, value_type, status);
        return;
    }
    if (kind != handle_kind::kObject || !GHOBCK(handle)) {
        status = graph_status::kNeitherObjectNorGraph;
        return;
    }
    const int32_t store = checked_store(HGETI1(handle, 2), status);
    if (store == 0) return;
    const ListPlace place = list_place(store, object_id(handle));
    if (place.table == 0) {
        status = kInternal;
        return;
    }
    int32_t list = HGETI1(place.table, place.word);
    // A list already in place is changed where it is. Its handle and label stay the same, so
    // neither the table nor the label table has to follow.
    if (list != 0) {
        ALSETA(list, name, key, value, value_type, status);
        return;
    }
    // An object without a list gets one, and its records are told of it.
    ALCREA(list, status);
    if (status != 0) return;
    ALSETA(list, name, key, value, value_type, status);
    // A cut text was still stored, so kCut counts as success and the list is kept.
    if (status != 0 && status != attribute_list_status::kCut) {
        int32_t ignored = 0;
        ALFREE(list, ignored);
        return;
    }
    // set_object_list overwrites the status, so a kCut from ALSETA is put aside and given back if
    // the attaching succeeds.
    const int32_t kept = status;
    set_object_list(handle, list, status);
    if (status == 0) status = kept;
}

void GHFINI(int32_t graph, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHFINI");
    status = GHGRCK(graph) ? 0 : graph_status::kNotAGraph;
}

void GHCOPY(int32_t graph, int32_t& copy, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHCOPY");
    copy = 0;
    const int32_t store = checked_store(graph, status);
    if (store == 0) return;
    // Every element made on the way, released if any step fails.
    std::vector<int32_t> made;
    std::vector<int32_t> lists;
    // Lists are kept apart from plain elements because ALFREE also releases their records and
    // values, which HDLTEL on the list's handle is not relied on to do.
    const auto fail = [&](int32_t why) {
        int32_t ignored = 0;
        for (const int32_t list : lists) ALFREE(list, ignored);
        for (const int32_t element : made) HDLTEL(element);
        status = why;
    };
    const auto copied = [&](int32_t element) {
        const int32_t c = CMCPSP(element);
        if (c != 0) made.push_back(c);
        return c;
    };
    const auto copied_list = [&](int32_t list, int32_t& into) {
        if (list == 0) {
            into = 0;
            return true;
        }
        int32_t s = 0;
        ALCOPY(list, into, s);
        if (s != 0) {
            fail(s == kMemory ? kMemory : kInternal);
            return false;
        }
        lists.push_back(into);
        return true;
    };
    // The copied store brings the counts along, but its table words still name the original's
    // tables until the loop below replaces them.
    const int32_t new_store = copied(store);
    if (new_store == 0) return fail(kMemory);
    for (const int32_t w : {kItemTable, kConnectorTable, kLinkTable, kLabelTable, kItemMarks, kConnectorMarks, kLinkMarks}) {
        const int32_t table = copied(HGETI1(store, w));
        if (table == 0) return fail(kMemory);
        HPUTI1(new_store, w, table);
    }
    const int32_t items = HGETI1(new_store, kItemTable);
    for (int32_t i = 1; i <= HGETI1(store, kItems); ++i) {
        // The copied item table still holds the original's item handles, so reading word i gives
        // the item to copy, and the new handle then takes its place. The item's list in word 1 is
        // replaced in the same way.
        const int32_t item = copied(HGETI1(items, i));
        if (item == 0) return fail(kMemory);
        HPUTI1(items, i, item);
        int32_t list = 0;
        // copied_list has already released everything and set the status when it answers false, so
        // a plain return is enough.
        if (!copied_list(HGETI1(item, 1), list)) return;
        HPUTI1(item, 1, list);
    }
    // Connector and link entries were copied with their tables, and the joints are indexes that
    // hold in the copy as well. Only the list in word 1 of each entry needs a copy of its own.
    for (const auto [table_word, count_word, size] :
         {std::array{kConnectorTable, kConnectors, kConnectorEntry}, std::array{kLinkTable, kLinks, kLinkEntry}}) {
        const int32_t table = HGETI1(new_store, table_word);
        for (int32_t i = 1; i <= HGETI1(store, count_word); ++i) {
            int32_t list = 0;
            if (!copied_list(entry_word(table, size, i, 1), list)) return;
            put_entry_word(table, size, i, 1, list);
        }
    }
    // The graph element comes last, with the same driver as the original. Until it exists, fail
    // can release each piece made so far, and copy stays 0 for the caller.
    const int32_t made_graph = GHNEWG(HGETI1(graph, 5), new_store, graph_kind::kInCore, 0, 0);
    if (made_graph == 0) return fail(kMemory);
    copy = made_graph;
    status = 0;
}

}  // namespace krv
