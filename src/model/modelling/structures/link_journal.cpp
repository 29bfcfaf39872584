// The link journal: what an operation linked, unlinked and created, so that
// it can be undone when the operation fails.
#include <array>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using JournalEntry = std::array<ElementRef, 2>;
using JournalList = std::vector<JournalEntry>;

struct LinkJournalRecord {
    JournalList unlinked;  // pairs (leader, follower) whose link was removed
    JournalList linked;    // pairs (leader, follower) linked
    JournalList created;   // vertices created, with their panel
};

LinkJournalRecord& link_journal() {
    static LinkJournalRecord record;
    return record;
}

// The undo of each list, in the order recorded.
void relink(const JournalList& list) {
    for (const JournalEntry& entry : list) {
        int32_t status = 0;
        MKLINK(entry[0], entry[1], status);
        if (status != kLinkDone) MSSAGE(73, 314, true);
    }
}

void unlink(const JournalList& list) {
    for (const JournalEntry& entry : list) {
        int32_t status = 0;
        UNLNK(entry[0], entry[1], false, status);
        if (status != kLinkDone) MSSAGE(73, 313, true);
    }
}

void delete_created(const JournalList& list) {
    for (const JournalEntry& entry : list) {
        const DB_StackGuard keep;
        int32_t status = 0;
        if (go_to_reference(entry[0])) ELDEL(current_element_type(), status);
        if (status != 0 || db_last_error() != 0) MSSAGE(73, 308, true);
        db_clear_error();
    }
}

// One journal list by its mode. The undo walks a copy, which the list then
// drops with whatever the undo itself journalled.
void journal_list(JournalList& list, void (*undo)(const JournalList&), int32_t unknown_mode, int32_t mode,
                  VertexRef first, VertexRef second, int32_t& status) {
    status = kLinkDone;
    switch (mode) {
        case kJournalClear: list.clear(); return;
        case kJournalAppend:
            if (list.size() >= static_cast<std::size_t>(kJournalLimit)) {
                status = kLinkListFull;
                return;
            }
            list.push_back({ElementRef{first[0], first[1]}, ElementRef{second[0], second[1]}});
            return;
        case kJournalUndo: {
            const JournalList copy = list;
            list.clear();
            undo(copy);
            list.clear();
            return;
        }
        default:
            MRSINT(1, mode);
            MSSAGE(73, unknown_mode, true);
            return;
    }
}

}  // namespace

void LJSAVE() {
    const structures::Trace trace("structures/LJSAVE");
    LinkJournalRecord& journal = link_journal();
    journal.unlinked.clear();
    journal.linked.clear();
    journal.created.clear();
}

void LJREST() {
    const structures::Trace trace("structures/LJREST");
    LinkJournalRecord& journal = link_journal();
    // The undo links and unlinks through the journalled routines: it walks
    // copies, and what it journals itself is dropped with the lists.
    const LinkJournalRecord copy = journal;
    LJSAVE();
    unlink(copy.linked);
    relink(copy.unlinked);
    delete_created(copy.created);
    LJSAVE();
}

void RECULK(int32_t mode, VertexRef p, VertexRef q, int32_t& status) {
    journal_list(link_journal().unlinked, relink, 333, mode, p, q, status);
}

void RECLNK(int32_t mode, VertexRef p, VertexRef q, int32_t& status) {
    journal_list(link_journal().linked, unlink, 332, mode, p, q, status);
}

void RECVER(int32_t mode, VertexRef vertex, VertexRef panel, int32_t& status) {
    journal_list(link_journal().created, delete_created, 334, mode, vertex, panel, status);
}

}  // namespace krv
