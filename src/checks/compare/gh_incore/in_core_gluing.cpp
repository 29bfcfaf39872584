// Joining the objects of an in-core graph: a connector to its item, to a
// link or to another connector. Nothing is written before every test passed.
#include <array>
#include <utility>

#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_incore/in_core_store.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace in_core_store;
using namespace in_core_status;

// Records a joint at both ends: the connector's table entry names its item or far end, and the
// item, link or other connector receives the connector's index. An index of -1 marks a free place.
// GHGLUE checks both objects and their graph, arranges them so that a is a connector, changes a
// local copy of its entry in the branch for b's kind, and writes that copy back once before GHUPDT
// is given both objects.
constexpr int32_t kItemWord = 2;
constexpr int32_t kFarKindWord = 3;
constexpr int32_t kFarIndexWord = 4;

}  // namespace

void GHGLUE(int32_t a, int32_t b, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_incore/GHGLUE");
    if (!GHOBCK(a) || !GHOBCK(b)) {
        status = graph_status::kNotAnObject;
        return;
    }
    const int32_t graph = HGETI1(a, 2);
    if (HGETI1(b, 2) != graph) {
        status = kOtherGraphs;
        return;
    }
    // Word 6 is taken as a store only after the kind shows that the graph is in-core.
    if (HGETI1(graph, 2) != graph_kind::kInCore) {
        status = kNotInCore;
        return;
    }
    const int32_t store = HGETI1(graph, 6);
    if (!GHICCK(store)) {
        status = graph_status::kInternal;
        return;
    }
    // The objects may come in either order: an item and a connector are swapped, two connectors
    // stay as they are, and a pair without a connector is refused by the next test.
    if (HGETI1(a, 3) != object_kind::kConnector) std::swap(a, b);
    if (HGETI1(a, 3) != object_kind::kConnector) {
        status = kGlueRefused;
        return;
    }
    const GraphId ida = object_id(a);
    const GraphId idb = object_id(b);
    if (ida[0] != HGETI1(a, 3) || idb[0] != HGETI1(b, 3)) {
        status = graph_status::kInternal;
        return;
    }
    const int32_t ic = ida[1];
    const int32_t ib = idb[1];
    const int32_t connectors = HGETI1(store, kConnectorTable);
    std::array<int32_t, kConnectorEntry> entry{};
    for (int32_t w = 1; w <= kConnectorEntry; ++w) entry[static_cast<std::size_t>(w - 1)] = entry_word(connectors, kConnectorEntry, ic, w);
    // Word numbers start at 1 and array positions at 0, hence the - 1. These are references, so
    // assigning to them changes the entry that is written back after the switch.
    int32_t& item_index = entry[kItemWord - 1];
    int32_t& far_kind = entry[kFarKindWord - 1];
    int32_t& far_index = entry[kFarIndexWord - 1];
    status = 0;
    switch (idb[0]) {
        case object_kind::kItem: {
            if (item_index != -1) {
                // Joining a connector to the item it already has succeeds without writing, so the
                // item does not list it twice.
                status = item_index == ib ? 0 : kGlueRefused;
                return;
            }
            const int32_t item = HGETI1(HGETI1(store, kItemTable), ib);
            // An item holds its list, its connector count and then the connector indexes. With 2
            // connectors it has 4 words, and the new index becomes word 5.
            HADDI1(item, 0, ic);
            HPUTI1(item, 2, HGETI1(item, 2) + 1);
            item_index = ib;
            break;
        }
        case object_kind::kLink: {
            if (far_index != -1) {
                status = far_index == ib ? 0 : kGlueRefused;
                return;
            }
            const int32_t links = HGETI1(store, kLinkTable);
            const int32_t first = entry_word(links, kLinkEntry, ib, 2);
            const int32_t second = entry_word(links, kLinkEntry, ib, 3);
            if (first != -1 && second != -1) {
                status = kGlueRefused;
                return;
            }
            // The first free end is taken: a link whose ends are 7 and -1 keeps 7 in word 2 and
            // gets the new connector in word 3.
            put_entry_word(links, kLinkEntry, ib, first == -1 ? 2 : 3, ic);
            far_kind = object_kind::kLink;
            far_index = ib;
            break;
        }
        case object_kind::kConnector: {
            if (far_index == ib) return;
            if (ib == ic || far_index != -1 || entry_word(connectors, kConnectorEntry, ib, kFarIndexWord) != -1) {
                status = kGlueRefused;
                return;
            }
            // The other connector's entry is written directly. The write after the switch cannot
            // undo this, because ib and ic are known to differ.
            put_entry_word(connectors, kConnectorEntry, ib, kFarKindWord, object_kind::kConnector);
            put_entry_word(connectors, kConnectorEntry, ib, kFarIndexWord, ic);
            far_kind = object_kind::kConnector;
            far_index = ib;
            break;
        }
        default: status = graph_status::kInternal; return;
    }
    HPUTIA(connectors, kConnectorEntry * (ic - 1) + 1, entry, kConnectorEntry);
    // Two pairs of kind and index, one for each object joined.
    const std::array<int32_t, 4> both{ida[0], ida[1], idb[0], idb[1]};
    GHUPDT(graph, store, both, 2, status);
}

}  // namespace krv
