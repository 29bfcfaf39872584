// The link lists of vertices: adding and removing a partner, and the walk.
#include <algorithm>

#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "model/modelling/structures/vertex_reads.h"

namespace krv {
namespace {

using structures::ReferenceEntries;

// The list the last walk that started with mode 1 read, and where it stands.
struct LinkWalkRecord {
    ReferenceEntries entries;
    // Number of entries in use, counted from the front. The walk ends when next reaches it.
    int32_t used = 0;
    int32_t next = 0;
};

// One record serves all callers, so walks cannot be nested: starting a second one with mode 1
// replaces the first.
LinkWalkRecord& link_walk() {
    static LinkWalkRecord record;
    return record;
}

bool store_link_list(const ReferenceEntries& entries, std::span<const int32_t, 2> element, int32_t type) {
    bool ok = false;
    APUTFA(kLinkListAttribute, entries.words(), entries.count(), element, type, ok);
    return ok;
}

}  // namespace

void PTLNRF(VertexRef element, int32_t type, VertexRef partner, int32_t& status) {
    const structures::Trace trace("structures/PTLNRF");
    const DB_StackGuard keep;
    status = kLinkDone;
    ReferenceEntries entries;
    if (!go_to_reference(element) || !structures::read_link_list(entries)) {
        status = kLinkListPutFailed;
        return;
    }
    // A partner already listed is a success with nothing written, so repeated adds leave no
    // duplicates.
    if (entries.find(partner) >= 0) return;
    int32_t free_entry = structures::used_entries(entries);
    if (free_entry >= entries.count()) {
        const int32_t length = entries.count();
        if (length >= kLinkListLimit) {
            status = kLinkListFull;
            return;
        }
        // A full list doubles up to the limit, for example from 8 entries to 16, and an empty one
        // starts at kLinkListFirstLength. The old length is then the index of the first new entry.
        entries.resize(length == 0 ? kLinkListFirstLength : std::min(2 * length, kLinkListLimit));
        free_entry = length;
    }
    entries.set(free_entry, partner);
    if (!store_link_list(entries, element, type)) status = kLinkListPutFailed;
}

// Works on the current element, where PTLNRF goes to the element it is given. The caller must
// already stand on the owner of the list.
void DLLNRF(VertexRef partner, int32_t& status) {
    const structures::Trace trace("structures/DLLNRF");
    status = kLinkDone;
    ReferenceEntries entries;
    if (!structures::read_link_list(entries)) {
        status = kLinkListPutFailed;
        return;
    }
    const int32_t used = structures::used_entries(entries);
    const int32_t found = entries.find(partner);
    // A match beyond the used entries is only a free slot. Like an absent partner it counts as
    // done, and nothing is written.
    if (found < 0 || found >= used) return;
    // Closes the gap so that the used entries stay together at the front, as the free-entry search
    // needs. With 4 used and the partner at 1, entries 2 and 3 move to 1 and 2, and entry 3
    // becomes null.
    for (int32_t i = found; i + 1 < used; ++i) entries.set(i, entries.entry(i + 1));
    entries.set(used - 1, structures::kNullRef);
    if (!store_link_list(entries, current_reference(), current_element_type())) status = kLinkListPutFailed;
}

// Mode 1 reads the list and returns its first partner, and any other mode returns the next one and
// ignores the element. A zero partner marks the end. An unreadable list looks like an empty one,
// since the status stays kLinkDone.
void GTLNRF(VertexRef element, int32_t mode, std::span<int32_t, 2> partner, int32_t& status) {
    const structures::Trace trace("structures/GTLNRF");
    LinkWalkRecord& walk = link_walk();
    status = kLinkDone;
    partner[0] = 0;
    partner[1] = 0;
    if (mode == 1) {
        const DB_StackGuard keep;
        walk.next = 0;
        walk.used = 0;
        if (!go_to_reference(element) || !structures::read_link_list(walk.entries)) {
            walk.entries.resize(0);
            return;
        }
        walk.used = structures::used_entries(walk.entries);
    }
    if (walk.next >= walk.used) return;
    const ElementRef found = walk.entries.entry(walk.next++);
    partner[0] = found[0];
    partner[1] = found[1];
}

}  // namespace krv
