// What the match buffers answer of an element: the element matched with it
// on the other side, and the reasons of its state.
#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/cblib/match_area.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/kept_element.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/element_references.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/sorted_search.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The top-level node of the element; 0 when it has none.
int32_t top_node(std::span<const int32_t, 2> element) {
    // The index list is sorted by key, so HFINDA searches it by the two key words and gives the
    // place of the node's handle. Placeholders are in the list too and can be the answer.
    const MatchBuffers& b = match_buffers();
    if (b.area == 0) return 0;
    int32_t position = 0;
    if (!HFINDA(b.index, match_node::kKey, element, position)) return 0;
    return HGETI1(b.index, position);
}

std::array<int32_t, 2> words_of(int32_t node, int32_t word) {
    std::array<int32_t, 2> pair{};
    HGETIA(node, word, pair, 2);
    return pair;
}

// The node's reason lines, each after what lead writes.
template <class Lead>
void write_reasons(int32_t node, Lead lead) {
    // The buffer is made as long as the stored string, then cut to the length HGETS1 reports. The
    // clamp keeps an odd length from growing the line or turning negative. The lead runs once for
    // each line, so it repeats when a node has several reasons.
    for (int32_t s = 1; s <= HQLNSA(node); ++s) {
        std::string line(static_cast<std::size_t>(std::max(HQNCS1(node, s), 0)), ' ');
        int32_t length = 0;
        HGETS1(node, s, line, length);
        line.resize(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(line.size()))));
        lead();
        QADCHN(line);
        QADNL();
    }
}

// The child nodes of a node in child order; a restored file is read only
// as far as its nodes are sound.
template <class Visit>
void for_each_child(int32_t node, Visit visit) {
    // Link 5 leads to the first child and link 4 to the next sibling. A child that is not a match
    // node is stepped over, not visited; a visit that returns false ends the walk. The next step
    // starts from the child just visited, so a visit must not delete it.
    const int32_t area = match_buffers().area;
    int32_t child = 0;
    for (bool more = HQTREE(node, 5, child); more; more = HQTREE(child, 4, child)) {
        if (match_area::is_node(area, child) && !visit(child)) return;
    }
}

}  // namespace

void CBGTDF(std::span<const int32_t, 2> reference, std::span<int32_t, 2> model, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBGTDF");
    model[0] = 0;
    model[1] = 0;
    // The model is cleared first, so it reads as null when there is no node. An unmatched element
    // still has a node: it answers status 0 with a null model.
    const int32_t node = top_node(reference);
    status = node == 0 ? 1 : 0;
    if (node != 0) HGETIA(node, match_node::kModel, model, 2);
}

void CBGTRF(std::span<const int32_t, 2> model, std::span<int32_t, 2> reference, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBGTRF");
    reference[0] = 0;
    reference[1] = 0;
    status = 1;
    const MatchBuffers& b = match_buffers();
    if (b.area == 0) return;
    // Going on after a link but stopping at an item lets the item win wherever it stands. With
    // children link A, item B, link C all matched to the model, A is remembered, then B replaces
    // it and the walk ends before C. Without an item the last such link is the answer. Connectors
    // hang below the top level and are not searched.
    int32_t remembered = 0;
    for_each_child(b.root, [&](int32_t node) {
        if (!EQREF(words_of(node, match_node::kModel), model)) return true;
        remembered = node;
        return HGETI1(node, match_node::kKind) != object_kind::kItem;
    });
    if (remembered == 0) return;
    const std::array<int32_t, 2> key = words_of(remembered, match_node::kKey);
    reference[0] = key[0];
    reference[1] = key[1];
    status = 0;
}

void CBQURS(std::span<const int32_t, 2> element, int32_t type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBQURS");
    status = 1;
    if (type == reference_kind::kConnection) {
        std::array<int32_t, 2> owner{};
        {
            // The inner block ends the keeping of the current element as soon as the owner is
            // read, before the tree is searched. When the element cannot be reached the owner
            // stays null.
            const settings_reads::KeptElement kept;
            if (go_to_reference(element)) owner = current_owner();
        }
        const int32_t parent = top_node(owner);
        if (parent == 0) return;
        // A connector has no entry in the index list, so it is looked for by key among its owner's
        // children. Status stays 1 when none has that key.
        for_each_child(parent, [&](int32_t child) {
            if (!EQREF(words_of(child, match_node::kKey), element)) return true;
            write_reasons(child, [] {});
            status = 0;
            return false;
        });
        return;
    }
    const int32_t node = top_node(element);
    if (node == 0) return;
    status = 0;
    write_reasons(node, [type] {
        QADHS1(type);
        QADCHN(" : ");
    });
    // The number counts the visited children, not the lines: a second child with two reasons gives
    // two lines that both begin "CONN 2 : ".
    int32_t c = 0;
    for_each_child(node, [&](int32_t child) {
        const std::string lead = "CONN " + std::to_string(++c) + " : ";
        write_reasons(child, [&lead] { QADCHN(lead); });
        return true;
    });
}

}  // namespace krv
