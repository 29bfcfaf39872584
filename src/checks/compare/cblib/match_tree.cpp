// The match tree: match records taken into nodes, and nodes merged into the
// tree under the root, better states replacing worse ones.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/kept_element.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/element_references.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/sorted_search.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using ElementKey = std::array<int32_t, 2>;

constexpr int32_t kMostReasonCharacters = 120;

ElementKey key_of(int32_t node) {
    ElementKey key{};
    HGETIA(node, match_node::kKey, key, 2);
    return key;
}

// The database element an object of a database graph stands for.
bool element_of(int32_t object, ElementKey& element, int32_t& status) {
    // The second word is read only after the first succeeded, so on failure the element may be
    // half filled and must not be used.
    GHGETI(object, kInternalSet, "MORB", element[0], status);
    if (status == 0) GHGETI(object, kInternalSet, "CON", element[1], status);
    return status == 0;
}

// The node is not yet linked into the tree or the index list; CBMERG does that. Its shown state
// starts at 0, which differs from the states 1 to 4, so the first real state given to show counts
// as a change.
int32_t new_node(std::span<const int32_t, 2> key, int32_t kind, int32_t state, std::span<const int32_t, 2> model) {
    int32_t node = 0;
    HCRTEL(match_buffers().area, match_node::kWords, 0, node);
    const std::array<int32_t, 7> words{key[0], key[1], kind, state, 0, model[0], model[1]};
    HPUTIA(node, 1, words, match_node::kWords);
    return node;
}

void add_reason(int32_t node, std::string_view line) {
    HADDS1(node, 0, line, static_cast<int32_t>(line.size()));
}

// The node of a reference object and the model object paired with it
// (0: none), with its state; false with the status when an object's element
// cannot be read.
bool make_node(int32_t ref, int32_t target, int32_t state, int32_t& node, int32_t& status) {
    // All reads come before the node is made, so a failure leaves no node behind to delete.
    ElementKey key{};
    if (!element_of(ref, key, status)) return false;
    int32_t kind = 0;
    GHTYPE(ref, kind, status);
    if (status != 0) return false;
    ElementKey model{};
    if (target != 0 && !element_of(target, model, status)) return false;
    // Only connectors get this state. Being 2, it still lowers what a matched owner shows, from 4
    // to 2.
    if (state == match_state::kUnmatched && kind == object_kind::kConnector) state = match_state::kUnmatchedConnector;
    node = new_node(key, kind, state, model);
    return true;
}

// One reason line per entry of the model object's difference texts.
void add_differences(int32_t node, int32_t target) {
    int32_t count = 0;
    int32_t status = 0;
    GHNATT(target, kDifferenceTextSet, count, status);
    if (status != 0) count = 0;
    // An entry that cannot be read is skipped and the rest still give their lines. The value
    // buffer is blanked anew for each entry, so nothing of a longer text before it remains.
    for (int32_t n = 1; n <= count; ++n) {
        std::array<char, kMostReasonCharacters> key{};
        std::array<char, kMostReasonCharacters> value{};
        value.fill(' ');
        int32_t type = 0;
        GHNTHA(target, kDifferenceTextSet, n, key, value, type, status);
        if (status != 0) continue;
        add_reason(node, trim_right(std::string_view(value.data(), value.size())));
    }
    if (count == 0) add_reason(node, "Mismatched");
}

// The element's owner, read with the current element kept.
ElementKey owner_of(std::span<const int32_t, 2> element) {
    // Reading the owner moves the current element, hence the keeping. An element that cannot be
    // reached gives a null key.
    const settings_reads::KeptElement kept;
    if (!go_to_reference(element)) return {};
    return current_owner();
}

void note_changed(int32_t node) {
    // The node goes behind the last word of the list. A node whose shown state changes twice
    // before the list is emptied stands in it twice.
    HADDI1(match_buffers().changed, HQLNIR(match_buffers().changed) + 1, node);
}

// Deleting a node that an earlier merge listed as changed must not leave the
// view a dead handle.
void delete_node(int32_t node) {
    const int32_t changed = match_buffers().changed;
    // The walk goes from the end because taking a word out moves the later ones down; going
    // upwards would skip the word after each one removed. It does not stop at the first hit, since
    // a node can be listed more than once.
    for (int32_t w = HQLNIR(changed); w >= 1; --w) {
        if (HGETI1(changed, w) == node) HEXTIR(changed, w, -1);
    }
    HDLTEL(node);
}

// The lowest of the state and the states of the node's children.
int32_t lowest_state(int32_t node, int32_t state) {
    // The state passed in is the node's own, so a node in state 4 with children in states 4 and 3
    // gives 3, and one without children gives its own state back.
    int32_t child = 0;
    for (bool more = HQTREE(node, 5, child); more; more = HQTREE(child, 4, child)) {
        state = std::min(state, HGETI1(child, match_node::kState));
    }
    return state;
}

void show(int32_t node, int32_t shown) {
    // Without this test, nodes that look the same as before would be listed and drawn again.
    if (shown == HGETI1(node, match_node::kShown)) return;
    HPUTI1(node, match_node::kShown, shown);
    note_changed(node);
}

void merge_connector(int32_t node, const ElementKey& key, int32_t state) {
    const MatchBuffers& b = match_buffers();
    const ElementKey owner = owner_of(key);
    int32_t position = 0;
    // When the owner is not found, position is where its key belongs, and inserting the
    // placeholder there keeps the index list sorted for the next search. The connector can thus
    // arrive before its owner; merge_element later puts the owner's real node in the placeholder's
    // place.
    if (!HFINDA(b.index, match_node::kKey, owner, position)) {
        const int32_t placeholder = new_node(owner, 0, match_state::kPlaceholder, ElementKey{});
        HINSEL(node, placeholder, 5);
        HINSEL(placeholder, b.root, 5);
        HADDI1(b.index, position, placeholder);
        return;
    }
    const int32_t parent = HGETI1(b.index, position);
    int32_t child = 0;
    for (bool more = HQTREE(parent, 5, child); more; more = HQTREE(child, 4, child)) {
        if (!EQREF(key_of(child), key)) continue;
        // The higher state wins and a tie keeps the node already there: a stored 2 gives way to a
        // 4, while a stored 4 stays when a 3 or another 4 comes. Nothing the owner shows changes
        // then, so the new node is simply deleted.
        if (state <= HGETI1(child, match_node::kState)) {
            HDLTEL(node);
            return;
        }
        // A plain delete is enough because merging lists only top-level nodes as changed. The walk
        // must end here, as its next step would start from the deleted child.
        HDLTEL(child);
        break;
    }
    // The owner's shown state is worked out again from its own state, not from what it showed, so
    // it can rise as well as fall. With an owner in state 4 whose only connector goes from 2 to 4,
    // the shown state goes from 2 to 4.
    HINSEL(node, parent, 5);
    // A placeholder's state is 0, the lowest: it shows nothing until its
    // owner's own node replaces it, and never enters the changed list.
    show(parent, lowest_state(parent, HGETI1(parent, match_node::kState)));
}

void merge_element(int32_t node, const ElementKey& key, int32_t state) {
    const MatchBuffers& b = match_buffers();
    int32_t position = 0;
    // A first node for the key has no children yet, so it shows its own state and is listed as
    // changed at once.
    if (!HFINDA(b.index, match_node::kKey, key, position)) {
        HINSEL(node, b.root, 5);
        HADDI1(b.index, position, node);
        HPUTI1(node, match_node::kShown, state);
        note_changed(node);
        return;
    }
    const int32_t existing = HGETI1(b.index, position);
    // The same rule as for connectors: only a higher state replaces the stored node. A placeholder
    // has state 0, so a node in one of the states 1 to 4 replaces it.
    if (state <= HGETI1(existing, match_node::kState)) {
        HDLTEL(node);
        return;
    }
    int32_t child = 0;
    // Each round asks for the first child again, because the one just moved is no longer under the
    // old node. The connectors gathered so far thus survive the replacement.
    while (HQTREE(existing, 5, child)) {
        HRMVEL(child);
        HINSEL(child, node, 5);
    }
    // This comes after the move so that the children count: a matched element in state 4 taking
    // over a placeholder with an unmatched connector shows 2. The key is unchanged, so the index
    // word is overwritten in place and the order holds.
    show(node, lowest_state(node, state));
    HPUTI1(b.index, position, node);
    HINSEL(node, b.root, 5);
    delete_node(existing);
}

}  // namespace

void CBMERG(int32_t node) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBMERG");
    // Key and state are read before the merge, which may delete the node. The caller gives the
    // node up here and must not use its handle afterwards.
    const ElementKey key = key_of(node);
    const int32_t state = HGETI1(node, match_node::kState);
    if (HGETI1(node, match_node::kKind) == object_kind::kConnector) {
        merge_connector(node, key, state);
    } else {
        merge_element(node, key, state);
    }
}

void CBFREE(int32_t& record, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBFREE");
    status = 0;
    if (record == 0 || !HQEXST(record)) return;
    // Each list word is set to 0 once its list is gone, so a record left over from a failed graph
    // release no longer names deleted lists.
    for (int32_t w = 1; w <= 6 && w <= HQLNIR(record); ++w) {
        const int32_t list = HGETI1(record, w);
        if (list != 0 && HQEXST(list)) HDLTEL(list);
        HPUTI1(record, w, 0);
    }
    // A record may name one chunk graph more than once: it is released once.
    std::vector<int32_t> freed;
    // Graphs stand from word 7 on. With 40, 41, 40 there, 40 and 41 are released once each. A
    // failure returns at once with the record still existing and its handle still set.
    for (int32_t w = 7; w <= HQLNIR(record); ++w) {
        int32_t graph = HGETI1(record, w);
        if (std::ranges::find(freed, graph) != freed.end() || !GHGRCK(graph)) continue;
        freed.push_back(graph);
        GHFREE(graph, status);
        if (status != 0) return;
    }
    HDLTEL(record);
    record = 0;
}

void CBCALB(int32_t& record, std::span<int32_t, 6> lists, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBCALB");
    status = 0;
    const MatchBuffers& b = match_buffers();
    // With both switches off or no match area there is nothing to fill, yet the record is still
    // released, as the caller leaves that to this routine.
    if ((!b.collect && b.update_mode == 0) || b.area == 0) {
        CBFREE(record, status);
        return;
    }
    struct Taken {
        int32_t refs;
        int32_t targets;
        int32_t state;
    };
    // Objects are paired by position: entry i of a reference list goes with entry i of the model
    // list beside it. Unmatched objects have no partner, so their target is 0 and the node's model
    // stays null.
    const std::array<Taken, 3> taken{{{lists[0], lists[1], match_state::kMatched},
                                      {lists[2], lists[3], match_state::kMismatched},
                                      {lists[4], 0, match_state::kUnmatched}}};
    for (const Taken& t : taken) {
        for (int32_t i = 1; status == 0 && i <= HQLNIR(t.refs); ++i) {
            const int32_t target = t.targets != 0 ? HGETI1(t.targets, i) : 0;
            int32_t node = 0;
            // A failed read ends the taking for the remaining lists too, through the status test
            // in the loop. Nodes merged before it stay in the tree.
            if (!make_node(HGETI1(t.refs, i), target, t.state, node, status)) break;
            // The reasons are written before the merge because CBMERG may delete the node.
            if (t.state == match_state::kMatched) add_reason(node, "Matched");
            if (t.state == match_state::kMismatched) add_differences(node, target);
            if (t.state == match_state::kUnmatched) add_reason(node, "Unmatched");
            CBMERG(node);
        }
    }
    // CBFREE sets the status anew, so the status of the taking is saved first. The record is
    // released either way, and a failure of the taking is reported before one of the release.
    const int32_t taking = status;
    CBFREE(record, status);
    if (taking != 0) {
        status = taking;
        return;
    }
    // Mode 3 is left out here, since it updates the view once, after the records.
    if (status == 0 && (b.update_mode == 1 || b.update_mode == 2)) CBUPDT(status);
}

}  // namespace krv
