// List trees of elements in the scratch area: nodes added along the owner
// chain of each element, removed with what is listed below them, found among
// a node's children, walked in pre-order and dumped.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/clash/maplist/change_list.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Words 1 and 2 hold the reference, 3 the type and 4 the flag, so this count also serves as the
// flag's position in set_flag.
constexpr int32_t kNodeWords = 4;
constexpr int32_t kFirstMember = 5;
constexpr int32_t kLastMember = 6;
constexpr int32_t kNextSibling = 4;
constexpr int32_t kOwner = 7;

struct Owner {
    ElementRef element{};
    int32_t type = 0;
};
using OwnerChain = std::vector<Owner>;

// The last chain made, for the element's owner it was made for: elements
// listed one after another mostly share their owner.
struct ChainCache {
    ElementRef owner{};
    OwnerChain chain;
    // Tells a cache that was never filled from one holding an empty chain, as for an element
    // directly below the world.
    bool valid = false;
};
// Additions and deletions keep separate caches, so a run of one does not displace the chain of the
// other.
ChainCache& addition_chains() {
    static ChainCache cache;
    return cache;
}
ChainCache& deletion_chains() {
    static ChainCache cache;
    return cache;
}

// The owners from the top-level element below the world down to the direct
// owner; bounded, so that a database whose owners form a cycle ends.
const OwnerChain& owner_chain(std::span<const int32_t, 2> element, ChainCache& cache) {
    const DB_StackGuard kept;
    ElementRef owner{};
    if (go_to_reference(element)) owner = current_owner();
    // The element is still visited to learn its owner; a hit saves the climb above that owner. The
    // chain is reused without rereading the database, so it stays as it was until GLSAIN or GLSDIN
    // forgets it or another owner replaces it.
    if (cache.valid && cache.owner == owner) return cache.chain;
    cache = ChainCache{owner, {}, true};
    for (int32_t step = 0; step < kMaxOwnerSteps && !is_null_reference(owner); ++step) {
        if (!go_to_reference(owner)) break;
        const int32_t type = current_element_type();
        if (type == kWorldType || type == 0) break;
        cache.chain.push_back({owner, type});
        owner = current_owner();
    }
    db_clear_error();
    // The climb collects the direct owner first, while GLSADD and GLSDEL descend from the root: Z
    // then S becomes S then Z.
    std::reverse(cache.chain.begin(), cache.chain.end());
    return cache.chain;
}

// Turns a missing relative into 0, the value on which the loops over siblings and owners end.
int32_t related(int32_t node, int32_t relation) {
    int32_t other = 0;
    return HQTREE(node, relation, other) ? other : 0;
}

// Returns 0 when no scratch element can be made, which stops GLSADD from building further down.
// New nodes go in as last member, so siblings keep the order in which they were listed.
int32_t make_node(int32_t parent, std::span<const int32_t, 2> element, int32_t type, int32_t flag) {
    int32_t node = 0;
    PCRTEL(kNodeWords, 0, node);
    if (node == 0) return 0;
    const std::array<int32_t, kNodeWords> words{element[0], element[1], type, flag};
    HPUTIA(node, 1, words, kNodeWords);
    HINSEL(node, parent, kLastMember);
    return node;
}

void set_flag(int32_t node, int32_t flag) { HPUTI1(node, kNodeWords, flag); }

void dump_node(int32_t node) {
    const ChangeNode words = read_change_node(node);
    const int32_t parent = related(node, kOwner);
    // A listed node always hangs from a root or another node, so one without an owner is reported
    // as a structure error and its words are not printed.
    if (parent == 0) {
        MTRTXT(" Map list structure error ", "", true);
        return;
    }
    std::array<int32_t, 8> text{};
    int32_t length = 0;
    HSHTXT(words.type, text, static_cast<int32_t>(text.size()), length);
    MTRINT(" Map list element ", node, false);
    MTRINT(" Owner - ", parent, false);
    MTRINT(" Reference no. ", words.element[0], false);
    MTRINT("/", words.element[1], false);
    MTRCAR(" Element type ", std::span<const int32_t>(text).first(static_cast<std::size_t>(std::clamp(length, 0, 8))),
           false);
    MTRINT(" flag = ", words.flag, true);
}

}  // namespace

ChangeNode read_change_node(int32_t node) {
    ChangeNode words;
    // A root has no words and a stale handle may name nothing, so both existence and length are
    // checked before four words are read.
    if (node == 0 || !HQEXST(node) || HQLNIR(node) < kNodeWords) return words;
    std::array<int32_t, kNodeWords> held{};
    HGETIA(node, 1, held, kNodeWords);
    words.element = {held[0], held[1]};
    words.type = held[2];
    words.flag = held[3];
    return words;
}

bool GLSFND(int32_t node, std::span<const int32_t, 2> element, int32_t& found) {
    found = 0;
    for (int32_t child = related(node, kFirstMember); child != 0; child = related(child, kNextSibling)) {
        const ChangeNode words = read_change_node(child);
        if (words.element[0] == element[0] && words.element[1] == element[1]) {
            found = child;
            return true;
        }
    }
    return false;
}

// With an empty list, adding E under S and Z with flag 1 makes S 0, Z 0, E 1. Adding a child of E
// then changes nothing, as E's flag covers it. Adding Z with flag 1 replaces Z's node and drops
// E's with it.
void GLSADD(int32_t root, std::span<const int32_t, 2> element, int32_t type, int32_t flag) {
    if (root == 0) return;
    const OwnerChain chain = owner_chain(element, addition_chains());
    int32_t node = root;
    // The root counts as flag 0, so a flag 1 element with no listed owner is not taken as covered.
    int32_t nearest_flag = 0;
    std::size_t at = 0;
    // Follows the owner chain as far as nodes exist; nearest_flag ends as the flag of the deepest
    // owner found.
    for (; at < chain.size(); ++at) {
        int32_t child = 0;
        if (!GLSFND(node, chain[at].element, child)) break;
        node = child;
        nearest_flag = read_change_node(child).flag;
    }
    if (at < chain.size()) {
        // The nearest listed owner's refile already covers the element.
        if (nearest_flag == flag) return;
        for (; at < chain.size() && node != 0; ++at) {
            // Missing owners take the flag of the nearest listed one, so filling in the path does
            // not change what is to be refiled.
            node = make_node(node, chain[at].element, chain[at].type, nearest_flag);
        }
    } else if (int32_t own = 0; GLSFND(node, element, own)) {
        // A node without children keeps its place and only changes its flag. One with children is
        // deleted with them, and line by line relisting is not needed because the new node stands
        // for the whole subtree.
        if (related(own, kFirstMember) == 0) return set_flag(own, flag);
        HDLTEL(own);
    }
    if (node != 0 && nearest_flag != flag) make_node(node, element, type, flag);
}

void GLSDEL(int32_t root, std::span<const int32_t, 2> element) {
    if (root == 0) return;
    const OwnerChain chain = owner_chain(element, deletion_chains());
    int32_t node = root;
    for (const Owner& owner : chain) {
        int32_t child = 0;
        // A gap in the chain means the element has no node of its own, so there is nothing to
        // remove. After a removal the owners' path nodes stay in the list.
        if (!GLSFND(node, owner.element, child)) return;
        node = child;
    }
    if (int32_t own = 0; GLSFND(node, element, own)) HDLTEL(own);
}

void GLSAIN() { addition_chains() = ChainCache{}; }
void GLSDIN() { deletion_chains() = ChainCache{}; }

// For a root holding S and T, with Z1 and Z2 below S, the order is S, Z1, Z2, T. Skipping children
// at S leads straight to T.
bool MLSNXT(int32_t& node, bool skip_children) {
    if (!skip_children) {
        if (const int32_t child = related(node, kFirstMember); child != 0) {
            node = child;
            return true;
        }
    }
    // Climbs until a node with a next sibling turns up. Starting at Z2, which has none, it moves
    // to S and finds T.
    for (int32_t at = node; at != 0; at = related(at, kOwner)) {
        if (const int32_t next = related(at, kNextSibling); next != 0) {
            node = next;
            return true;
        }
    }
    node = 0;
    return false;
}

void GDUMPL(int32_t root) {
    if (root == 0) return;
    int32_t node = root;
    while (MLSNXT(node, false) && node != 0) {
        // The walk stays below the root.
        bool below = false;
        // MLSNXT is given no root and could climb out of the list, so the owners of each node are
        // followed up to confirm that this root is among them.
        for (int32_t at = related(node, kOwner); at != 0; at = related(at, kOwner)) {
            if (at == root) {
                below = true;
                break;
            }
        }
        if (!below) break;
        dump_node(node);
    }
}

}  // namespace krv
